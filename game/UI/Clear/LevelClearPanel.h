#pragma once

#include "engine/ui/graphics/Text.h"
#include "framework/Effect/BaseEffect.h"
#include "framework/Effect/GetCoinEffect.h"
#include "framework/ui/Panels/UIPanel.h"
#include "game/UI/Buttons/RewardButton.h"
#include "game/UI/Clear/ProgressBar.h"
#include "sdk/CrossPromotion/CrossPromotionAdPlayer.h"

/// The screen after a level: it fills the gauge, pays the coins (fourfold for a video) and leads on.
/// However its two buttons are tapped, it pays once and moves on once.
class LevelClearPanel : public Velmora::UIPanel {
public:
    static void Describe(Engine::Fields<LevelClearPanel>& fields);

    void SetStageIsGrouping(bool grouping) { stageIsGrouping = grouping; }
    /// Says that another skin is on offer.
    void SetChangeThumbnail(bool change) { changeThumbnail = change; }

    void Activate() override;
    void Deactivate() override;

    void OnTapNext();
    void OnTapPlusCoin();

private:
    enum class Choice { Open = 0, WatchingVideo = 1, Paid = 2 };

    /// Makes the clear final as the player chooses; false when no choice may be made now.
    bool TakeClear();
    void CalcCoinAmount();
    int CalcAdditionProgress() const;
    void ShowGauge(bool shown);
    void OfferPlusCoin();
    Engine::Routine ShowCompleteImage(bool hidingProgressBar);
    Engine::Routine ShowNextImage();

    void OnFinishCoinEffect();
    void Next();
    void OnSuccessPlusCoin();

    Engine::Ref<Velmora::BaseEffect> confettiEffects;
    Engine::Ref<Engine::Image> completeImage;
    Engine::Ref<RewardAppealButton> plusButton;
    Engine::Ref<Velmora::ButtonParts> nextImage;
    Engine::Ref<ProgressBar> progressBar;
    Engine::Ref<GetCoinEffect> getCoinEffect;
    Engine::Ref<GetCoinEffect> normalGetCoinEffect;
    Engine::Ref<Engine::Image> thumbnail; ///< Of the skin on offer.
    Engine::Ref<Zandrix::CrossPromotion::CrossPromotionAdPlayer> crossPlayer;
    Engine::Ref<Engine::Text> normalCoinText;
    Engine::Ref<Engine::Text> plusCoinText;

    bool stageIsGrouping = false;
    bool changeThumbnail = true;
    bool isBonusStage = false;
    int normalEarnCoinAmount = 0;
    int rewardEarnCoinAmount = 0;
    Choice choice = Choice::Open;
};
