/*
 * Names the ad placements as string constants and declares the singleton that ties a pacing rule
 * to some of them. A key can be read as a static constant without an instance, or through a getter
 * on the instance; both give the same text. The keys need no setup, while the rule is set only
 * when Init is called with its timings.
 */
#pragma once

#include "framework/Common/SingletonComponent.h"

#include <string_view>

/// The placement keys under which games ask for ads, and the rule that paces their interstitials.
class VelmoraAdManager : public Velmora::SingletonComponent<VelmoraAdManager> {
public:
    // One of the seven keys to which Init attaches the pacing rule; the others are StartCheeseKey,
    // FinishPhaseKey, FinishStretchKey, FinishToppingKey, RetryKey and FinishDateKey. A key added
    // to this class stays outside the rule until it is also put in the list in Init.
    static constexpr std::string_view LevelClearKey = "LevelClear";
    static constexpr std::string_view SkipLevelKey = "SkipLevel";
    static constexpr std::string_view GetSkinKey = "GetSkin";
    static constexpr std::string_view PlusCoinKey = "PlusCoin";
    static constexpr std::string_view FinishDateKey = "FinishDate";
    static constexpr std::string_view ClaimCoinKey = "ClaimCoin";
    static constexpr std::string_view NewToppingKey = "NewTopping";
    static constexpr std::string_view AddCoinKey = "AddCoin";
    static constexpr std::string_view AddCoinToBoxKey = "AddCoinToBox";
    // The values follow no single pattern: this one ends in Key as its name does, while
    // AddCoinToBoxKey holds only AddCoinToBox. Take the text from the constant rather than
    // building it from the name.
    static constexpr std::string_view AddChestKey = "AddChestKey";
    static constexpr std::string_view HomeBuildingKey = "HomeBuildingKey";
    static constexpr std::string_view StartCheeseKey = "StartCheeseKey";
    static constexpr std::string_view FinishPhaseKey = "FinishPhaseKey";
    static constexpr std::string_view FinishStretchKey = "FinishStretchKey";
    static constexpr std::string_view FinishToppingKey = "FinishToppingKey";
    static constexpr std::string_view UseToppingKey = "UseToppingKey";
    static constexpr std::string_view RoadmapPrizeKey = "RoadmapPrizeKey";
    static constexpr std::string_view VipVisitorKey = "VipVisitor";
    static constexpr std::string_view SkinVisitorKey = "SkinVisitor";
    static constexpr std::string_view StageClearKey = "StageClear";
    static constexpr std::string_view RetryKey = "Retry";
    static constexpr std::string_view BakeNormallyKey = "BakeNormally";
    static constexpr std::string_view OpenBoxKey = "OpenBox";

    // The getters return views of string literals, which live as long as the program, so a result
    // may be kept without copying the text.
    std::string_view GetLevelClearKey() const { return LevelClearKey; }
    std::string_view GetSkipLevelKey() const { return SkipLevelKey; }
    std::string_view GetGetSkinKey() const { return GetSkinKey; }
    std::string_view GetPlusCoinKey() const { return PlusCoinKey; }
    std::string_view GetFinishDateKey() const { return FinishDateKey; }
    std::string_view GetClaimCoinKey() const { return ClaimCoinKey; }
    std::string_view GetNewToppingKey() const { return NewToppingKey; }
    std::string_view GetAddCoinKey() const { return AddCoinKey; }
    std::string_view GetAddCoinToBoxKey() const { return AddCoinToBoxKey; }
    // Unlike the other getters, this one drops part of its constant's name: it returns
    // AddChestKey.
    std::string_view GetChestKey() const { return AddChestKey; }
    std::string_view GetHomeBuildingKey() const { return HomeBuildingKey; }
    std::string_view GetStartCheeseKey() const { return StartCheeseKey; }
    std::string_view GetFinishPhaseKey() const { return FinishPhaseKey; }
    std::string_view GetFinishStretchKey() const { return FinishStretchKey; }
    std::string_view GetFinishToppingKey() const { return FinishToppingKey; }
    std::string_view GetUseToppingKey() const { return UseToppingKey; }
    std::string_view GetRoadmapPrizeKey() const { return RoadmapPrizeKey; }
    std::string_view GetVipVisitorKey() const { return VipVisitorKey; }
    std::string_view GetSkinVisitorKey() const { return SkinVisitorKey; }
    std::string_view GetStageClearKey() const { return StageClearKey; }
    std::string_view GetRetryKey() const { return RetryKey; }
    std::string_view GetBakeNormallyKey() const { return BakeNormallyKey; }
    std::string_view GetOpenBoxKey() const { return OpenBoxKey; }

    /// Installs the pacing rule, in place of an earlier one. Once the install is `adDelayInstallSec` old, an
    /// interstitial may show `adIntervalSec` after the last (but not early in a run), or after four games. With
    /// `groupingStagePattern` above 0 a reward also holds it back for `adIntervalSec`.
    void Init(float adIntervalSec, float adDelayInstallSec, int groupingStagePattern) const;

private:
    // Moves the object under the manager parent only when the instance check passes.
    void OnCreate() override;
};
