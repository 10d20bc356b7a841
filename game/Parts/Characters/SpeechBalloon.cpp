/*
 * Fills in the translated cry for help once, then places the balloon beside the person's head in
 * every late update, once they have a figure. The outline's flip is the only memory of which side
 * the balloon is on.
 */
#include "game/Parts/Characters/SpeechBalloon.h"

#include "game/Common/Language/LanguageTranslater.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/Parts/Characters/PlayerCharactor.h"

namespace {

// How far from the middle of the stage the balloon's centre may be, for all of it to show on a narrow screen.
constexpr float DefaultReach = 1.8f;
constexpr float LargeReach = 2.4f;

} // namespace

void SpeechBalloon::Describe(Engine::Fields<SpeechBalloon>& fields) {
    fields.Add("outline", &SpeechBalloon::outline)
        .Add("words", &SpeechBalloon::words)
        .Add("offset", &SpeechBalloon::offset);
}

void SpeechBalloon::OnCreate() {
    words->SetText(LanguageTranslater::Instance().GetText(LanguageTranslater::WordId::Help));
}

void SpeechBalloon::OnLateUpdate() {
    const auto person = GetComponentAbove<PlayerCharactor>();
    if (!person || !person->MyModel()) {
        return;
    }
    const Engine::Vec3 head = person->MyModel()->HeadTrans()->Position();
    if (const auto stage = GetComponentAbove<BaseStage>()) {
        const float reach = stage->MyScale() == StageEnviroment::Scale::Large ? LargeReach : DefaultReach;
        const float fromMiddle = head.x - stage->Owner().Position().x;
        // With a reach of 1.8 and an offset of 0.5, a head at 1.5 gives 2.0, so the balloon moves
        // to the inner side, at 1.0. Back at 1.2 the sum is 1.7 and the flip stays, which saves it
        // from flickering at the limit.
        if (std::abs(fromMiddle) + offset.x > reach) {
            outline->SetFlipX(fromMiddle > 0);
        }
    }
    Owner().SetPosition(head + offset * Engine::Vec3{outline->FlipX() ? -1 : 1, 1, 1});
}
