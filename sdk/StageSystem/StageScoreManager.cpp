/*
 * Records plays, clears and scores for each stage and passes them on to the user's totals and to
 * analytics. StartStage, Fail and Success share one path: read the stage's record or begin a blank
 * one, change it, store it, then report as far as the two cooperation switches allow. Records are
 * spread over stores by stage number, while the last and highest stages sit in a separate store of
 * meta data. StartStage should come before each end, though an end without it is still counted.
 */
#include "sdk/StageSystem/StageScoreManager.h"

#include "engine/core/App.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Common/CappedSum.h"
#include "sdk/User/UserDataManager.h"

namespace Zandrix::StageSystem {

using Analytics::AnalyticsManager;
using Storages::ToText;
using User::UserDataManager;
namespace Keys = Analytics::DefaultEventKeys;

namespace {

// Part of the store names: with 50 instead, stage 250 would be looked for in "Til250" rather than
// "Til200", and scores already stored would not be found.
constexpr int StagesInAStore = 100;
constexpr int PlayCountToReport = 10;

/// An end that no start came before counts as a play too.
void EndPlay(ScoreSet& scores) {
    if (!scores.isStartStageCalled) {
        scores.playCount = CappedSum(scores.playCount, 1);
    }
    // Start, fail, fail gives two plays: the start counts the first, the first fail clears the
    // flag, and the second fail counts itself.
    scores.isStartStageCalled = false;
}

} // namespace

StageScoreManager& StageScoreManager::Default() {
    // A local struct is a type of its own, which tells this manager apart from the one in
    // BonusStage although both hold the same class.
    struct Shared {
        StageScoreManager manager{DefaultKey};
    };
    return Engine::AppLocal<Shared>().manager;
}

StageScoreManager& StageScoreManager::BonusStage() {
    struct Shared {
        StageScoreManager manager{BonusKey};
    };
    return Engine::AppLocal<Shared>().manager;
}

StageScoreManager::StageScoreManager(std::string_view name, ScoreRule isBetterScore,
                                     Storages::IKeyValueStoreRepository& repository)
    : name(name), isBetterScore(std::move(isBetterScore)), kvsRepository(repository),
      metaDataStore(repository.Get(fmt::format("{}.MetaData", name))) {}

std::string StageScoreManager::GetStageName(int stage) const {
    // Pads the number to six digits: stage 12 of "Hard" is "Hard:000012".
    return fmt::format("{}:{:06}", name, stage);
}

void StageScoreManager::StartStage(int stage) {
    ScoreSet scores = GetScoreSet(stage).value_or(ScoreSet{});
    scores.playCount = CappedSum(scores.playCount, 1);
    // Tells EndPlay that this play is already counted.
    scores.isStartStageCalled = true;
    Store(stage, scores, false);

    if (coorperateWithAnalyticsManager) {
        auto& analytics = AnalyticsManager::Instance();
        if (stage == 0) {
            analytics.SendEvent(Keys::StartPlaythroughKey);
        }
        // The count was raised above, so 1 means that no play came before, not even an end without
        // a start.
        if (scores.playCount == 1) {
            analytics.SendEvent(Keys::FirstStartStageKey, GetStageName(stage));
        }
        analytics.SendEvent(Keys::StartStageKey, GetStageName(stage));
    }
}

void StageScoreManager::Fail(int stage) {
    ScoreSet scores = GetScoreSet(stage).value_or(ScoreSet{});
    // Only the play is closed; scores and clears stay as they were.
    EndPlay(scores);
    Store(stage, scores, false);

    if (coorperateWithUserDataManager) {
        UserDataManager::Instance().IncrementGamePlayCount(false);
    }
    if (coorperateWithAnalyticsManager) {
        AnalyticsManager::Instance().SendEvent(Keys::EndStageKey, GetStageName(stage), false);
    }
    if (coorperateWithUserDataManager && coorperateWithAnalyticsManager) {
        CheckPlayCountEvent();
    }
}

bool StageScoreManager::Success(int stage, std::int64_t score, int continueCount) {
    const std::optional<ScoreSet> before = GetScoreSet(stage);
    // Compared before the record changes, and with the old best as the first argument, the order
    // that the rule expects.
    const bool isNewBest = before && isBetterScore(before->bestScore, score);

    ScoreSet scores = before.value_or(ScoreSet{});
    EndPlay(scores);
    scores.clearCount = CappedSum(scores.clearCount, 1);
    scores.lastScore = score;
    scores.lastContinueCount = continueCount;
    // Capped like the counters, so that a long history cannot overflow the sum.
    scores.totalScore = CappedSum(scores.totalScore, score);
    scores.totalContinueCount = CappedSum(scores.totalContinueCount, continueCount);
    // The 0 that a start leaves as the best is no score: where lower is better, nothing could ever beat it.
    if (isNewBest || scores.clearCount == 1) {
        scores.bestScore = score;
    }
    Store(stage, scores, true);

    if (coorperateWithUserDataManager) {
        UserDataManager::Instance().IncrementGamePlayCount(true);
        UserDataManager::Instance().IncrementContinueCount(continueCount);
    }
    if (coorperateWithAnalyticsManager) {
        auto& analytics = AnalyticsManager::Instance();
        if (scores.clearCount == 1) {
            // Sends how many plays came before the first clear: a clear on the fourth play gives 4
            // - 1 = 3.
            analytics.SendEvent(Keys::FirstClearStageKey, GetStageName(stage),
                                CappedSum(scores.playCount, -scores.clearCount));
        }
        analytics.SendEvent(Keys::EndStageKey, GetStageName(stage), true);
        analytics.SendEvent(Keys::PostStageScoreKey, GetStageName(stage), score, continueCount);
    }
    // These checks read the totals of one manager and send through the other, so both switches
    // must be on. They follow the increments above in order to include this game.
    if (coorperateWithUserDataManager && coorperateWithAnalyticsManager) {
        CheckPlayCountEvent();
        UserDataManager::Instance().CheckStageClearEvent(UserDataManager::Instance().GetTotalClearedGames());
    }
    return isNewBest;
}

void StageScoreManager::SkipStage(int stage) const {
    // Reports the skip and leaves the stage's record untouched.
    const Analytics::EventKey<std::string> skipStageKey(SkipStageEventName, Keys::ParameterName::StageName);
    AnalyticsManager::Instance().SendEvent(skipStageKey, GetStageName(stage));
}

bool StageScoreManager::HasScoreSet(int stage) const {
    return ScoreStore(stage).HasKey(ToText(stage));
}

std::optional<ScoreSet> StageScoreManager::GetScoreSet(int stage) const {
    return ScoreStore(stage).Find<ScoreSet>(ToText(stage));
}

std::int64_t StageScoreManager::GetBestScore(int stage, std::int64_t fallback) const {
    const std::optional<ScoreSet> scores = GetScoreSet(stage);
    // The fallback is for a stage without a record. One that was started but never cleared has a
    // record and gives its 0.
    return scores ? scores->bestScore : fallback;
}

std::string StageScoreManager::ToKVSKey(int stage) const {
    // Integer division rounds down to the store's first stage: 250 / 100 * 100 is 200, so
    // "Hard.Til200" holds stages 200 to 299.
    return fmt::format("{}.Til{}", name, stage / StagesInAStore * StagesInAStore);
}

std::string StageScoreManager::DataKey(int stage) {
    return fmt::format("{}{}", stage, DataSuffix);
}

Storages::KeyValueStore& StageScoreManager::ScoreStore(int stage) const {
    // The name goes in front a second time, as in "Hard.Hard.Til200". Stored scores are found
    // under this form, so it has to stay.
    return kvsRepository.Get(fmt::format("{}.{}", name, ToKVSKey(stage)));
}

void StageScoreManager::Store(int stage, const ScoreSet& scores, bool isClear) {
    Storages::KeyValueStore& store = ScoreStore(stage);
    store.SetMultiKeysScope([&] { store.Set(ToText(stage), scores); });
    // Starts and fails move only the last played stage; a clear moves the last cleared one too.
    metaDataStore.SetMultiKeysScope([&] {
        SetLastPlayStageID(stage);
        if (isClear) {
            SetLastClearStageID(stage);
        }
        // The maximum never goes down here: clearing stage 3 after stage 7 leaves it at 7.
        if (isClear && stage > MaxClearStageID()) {
            SetMaxClearStageID(stage);
        }
    });
}

void StageScoreManager::CheckPlayCountEvent() {
    // Equality makes the event go out at the tenth game alone, provided that the total has grown
    // since the last check.
    if (UserDataManager::Instance().GetTotalGames() == PlayCountToReport) {
        AnalyticsManager::Instance().SendEvent(Keys::Play10TimesKey);
    }
}

StageScoreManager StageScoreManagers::CreateLowerIsBetter(std::string_view name) {
    // The rule receives the old best first, so after a best of 90 a score of 80 wins, as 90 > 80.
    return StageScoreManager(name, std::greater<>{});
}

StageScoreManager StageScoreManagers::CreateForHardMode() {
    return StageScoreManager("Hard");
}

StageScoreManager StageScoreManagers::CreateForEasyMode() {
    return StageScoreManager("Easy");
}

// Gives a manager that keeps scores as usual, while its starts and ends neither touch the user's
// totals nor send events.
StageScoreManager StageScoreManagers::CreateForNoCoorperation(std::string_view name) {
    StageScoreManager manager(name);
    manager.SetCoorperateWithUserDataManager(false);
    manager.SetCoorperateWithAnalyticsManager(false);
    return manager;
}

} // namespace Zandrix::StageSystem
