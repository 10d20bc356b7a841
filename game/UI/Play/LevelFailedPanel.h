#pragma once

#include "framework/ui/Panels/UIPanel.h"
#include "framework/ui/Parts/ButtonParts.h"

/// The failure screen: the stage shakes and darkens, a picture rises, and the retry button appears.
class LevelFailedPanel : public Velmora::UIPanel {
public:
    static void Describe(Engine::Fields<LevelFailedPanel>& fields);

    void Activate() override;

private:
    Engine::Routine Appear();

    Engine::Ref<Velmora::ImageParts> backgroundImage;
    Engine::Ref<Velmora::ImageParts> image;
    Engine::Ref<Velmora::ButtonParts> button;

    /// Where the picture belongs, even when a second failure comes while it is still on its way.
    std::optional<Engine::Vec2> imagePos;
};
