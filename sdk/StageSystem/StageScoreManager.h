#pragma once

#include "sdk/StageSystem/ScoreSet.h"
#include "sdk/Storages/KeyValueStore.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zandrix::StageSystem {

/// Records how often each stage was started and cleared, and with what scores. Every report is saved at once, and is
/// passed on to analytics and to the user data.
class StageScoreManager {
public:
    /// Takes the previous best and the new score.
    using ScoreRule = std::function<bool(std::int64_t, std::int64_t)>;

    static constexpr std::string_view DefaultKey = "Normal";
    static constexpr std::string_view BonusKey = "Bonus";
    static constexpr std::string_view LastPlayStageIDKey = "LastPlayStageID";
    static constexpr std::string_view LastClearStageIDKey = "LastClearStageID";
    static constexpr std::string_view MaxClearStageIDKey = "MaxClearStageID";
    static constexpr std::string_view SkipStageEventName = "stage_skip";
    static constexpr std::string_view DataSuffix = ".Data";

    static StageScoreManager& Default();
    static StageScoreManager& BonusStage();

    explicit StageScoreManager(
        std::string_view name, ScoreRule isBetterScore = std::less<>{},
        Storages::IKeyValueStoreRepository& repository = Storages::KeyValueStoreRepository::Default());
    virtual ~StageScoreManager() = default;

    const std::string& Name() const { return name; }
    /// What analytics calls the stage: "Normal:000012".
    std::string GetStageName(int stage) const;

    bool CoorperateWithUserDataManager() const { return coorperateWithUserDataManager; }
    void SetCoorperateWithUserDataManager(bool value) { coorperateWithUserDataManager = value; }
    bool CoorperateWithAnalyticsManager() const { return coorperateWithAnalyticsManager; }
    void SetCoorperateWithAnalyticsManager(bool value) { coorperateWithAnalyticsManager = value; }

    // What is set here is saved by the next report.
    int LastPlayStageID() const { return metaDataStore.GetInt(LastPlayStageIDKey); }
    void SetLastPlayStageID(int stage) { metaDataStore.Set(LastPlayStageIDKey, stage); }
    int LastClearStageID() const { return metaDataStore.GetInt(LastClearStageIDKey); }
    void SetLastClearStageID(int stage) { metaDataStore.Set(LastClearStageIDKey, stage); }
    int MaxClearStageID() const { return metaDataStore.GetInt(MaxClearStageIDKey); }
    void SetMaxClearStageID(int stage) { metaDataStore.Set(MaxClearStageIDKey, stage); }

    void StartStage(int stage);
    void Fail(int stage);
    /// True when the stage had a record and the score beats its best.
    bool Success(int stage, std::int64_t score = 0, int continueCount = 0);
    /// Only tells analytics.
    void SkipStage(int stage) const;

    bool HasScoreSet(int stage) const;
    std::optional<ScoreSet> GetScoreSet(int stage) const;
    std::int64_t GetBestScore(int stage, std::int64_t fallback = 0) const;

    // A record of the caller's own for each stage. A change is saved by the next report on a stage of the same store.
    template <class T>
    void SaveStageData(int stage, const T& record) {
        ScoreStore(stage).Set(DataKey(stage), record);
    }
    template <class T>
    std::optional<T> LoadStageData(int stage) const {
        return ScoreStore(stage).Find<T>(DataKey(stage));
    }
    void DeleteStageData(int stage) { ScoreStore(stage).Remove(DataKey(stage)); }

    /// Names the store that holds the stage; a hundred stages share one.
    virtual std::string ToKVSKey(int stage) const;

private:
    static std::string DataKey(int stage);
    Storages::KeyValueStore& ScoreStore(int stage) const;
    void Store(int stage, const ScoreSet& scores, bool isClear);
    static void CheckPlayCountEvent();

    std::string name;
    ScoreRule isBetterScore;
    Storages::IKeyValueStoreRepository& kvsRepository;
    Storages::KeyValueStore& metaDataStore;
    bool coorperateWithUserDataManager = true;
    bool coorperateWithAnalyticsManager = true;
};

namespace StageScoreManagers {

StageScoreManager CreateLowerIsBetter(std::string_view name);
StageScoreManager CreateForHardMode();
StageScoreManager CreateForEasyMode();
/// Tells neither analytics nor the user data.
StageScoreManager CreateForNoCoorperation(std::string_view name);

} // namespace StageScoreManagers

} // namespace Zandrix::StageSystem
