/*
 * Plays a looping hint from activation on: the finger picture alternates between two poses while
 * the message that belongs to the pose is lit and the other dimmed. After the set number of rounds
 * everything fades and the object deactivates itself. Init() has to find the children before the
 * routine runs, which is why it is called at creation.
 */
#include "framework/ui/Widgets/TapAndHoldOperationViewer.h"

using Velmora::BaseTextParts;
using Velmora::ImageParts;

namespace {

constexpr float PoseDuration = 1.5f;
constexpr float FadeDuration = 1;
constexpr Engine::Color Lit = Engine::Color::White();
constexpr Engine::Color Dimmed = Lit.WithAlpha(0.39999998f);
constexpr Engine::Color Gone = Lit.WithAlpha(0);

} // namespace

void TapAndHoldOperationViewer::Describe(Engine::Fields<TapAndHoldOperationViewer>& fields) {
    fields.Include<GuiParts>()
        .Add("repeatCount", &TapAndHoldOperationViewer::repeatCount)
        .Add("tapFinger", &TapAndHoldOperationViewer::tapFinger)
        .Add("releaseFinger", &TapAndHoldOperationViewer::releaseFinger);
}

void TapAndHoldOperationViewer::OnCreate() {
    GuiParts::OnCreate();
    Init();
}

void TapAndHoldOperationViewer::OnActivate() {
    GuiParts::OnActivate();
    Velmora::Restart(*this, cor, ShowHint());
}

void TapAndHoldOperationViewer::OnDeactivate() {
    GuiParts::OnDeactivate();
    // Ends a hint that is cut short, so it does not go on changing poses while inactive.
    cor.Stop();
}

void TapAndHoldOperationViewer::Init() {
    finger = Owner().FindChild("Finger")->GetComponent<ImageParts>();
    tapArea = Owner().FindChild("Circle")->GetComponent<ImageParts>();
    messageList = {Owner().FindChild("TapAndHoldText")->GetComponent<BaseTextParts>(),
                   Owner().FindChild("ReleaseText")->GetComponent<BaseTextParts>()};
}

Engine::Routine TapAndHoldOperationViewer::ShowHint() {
    // The circle is kept out of this hint.
    if (tapArea->IsActive()) {
        tapArea->Deactivate();
    }
    // A round lasts two poses, 3 seconds, so the default 100 rounds take about 300 seconds; a
    // count of 0 goes straight to the fade.
    for (int count = 0; count < repeatCount; ++count) {
        ShowPose(true);
        co_await Engine::Seconds{PoseDuration};
        ShowPose(false);
        co_await Engine::Seconds{PoseDuration};
    }
    finger->ChangeColor(Gone, FadeDuration);
    for (const auto& message : messageList) {
        message->ChangeTextColor(Gone, FadeDuration);
    }
    // The fades run on their own, so the routine waits out their length before deactivating the
    // object.
    co_await Engine::Seconds{FadeDuration};
    Deactivate();
}

void TapAndHoldOperationViewer::ShowPose(bool isHolding) {
    finger->ChangeImage(isHolding ? tapFinger : releaseFinger);
    messageList[0]->ChangeTextColor(isHolding ? Lit : Dimmed);
    messageList[1]->ChangeTextColor(isHolding ? Dimmed : Lit);
}
