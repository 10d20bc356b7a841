#pragma once

#include "framework/ui/Parts/ImageParts.h"
#include "framework/ui/Texts/BaseTextParts.h"

#include <array>

/// A hint in which a finger holds and lets go in turn. It needs the children "Finger", "Circle", "TapAndHoldText" and
/// "ReleaseText".
class TapAndHoldOperationViewer : public Velmora::GuiParts {
public:
    static void Describe(Engine::Fields<TapAndHoldOperationViewer>& fields);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Init();

private:
    Engine::Routine ShowHint();
    void ShowPose(bool isHolding);

    int repeatCount = 100;
    Engine::Asset<Engine::Sprite> tapFinger;
    Engine::Asset<Engine::Sprite> releaseFinger;
    Engine::Ref<Velmora::ImageParts> finger;
    Engine::Ref<Velmora::ImageParts> tapArea;
    std::array<Engine::Ref<Velmora::BaseTextParts>, 2> messageList; ///< For holding, and for letting go.
    Engine::RoutineHandle cor;
};
