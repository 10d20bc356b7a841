#pragma once

#include "engine/ui/Canvas.h"
#include "framework/ui/Panels/BasePanel.h"

/// A screen with a canvas, a camera and a light of its own, so that characters can stand among its UI.
class SkinScreen : public Velmora::BasePanel {
public:
    static void Describe(Engine::Fields<SkinScreen>& fields);

protected:
    /// Puts this screen in the place of what the others share, or gives that place back.
    void SetShown(bool shown);

private:
    Engine::Ref<Engine::SceneObject> backCommonPanel;
    Engine::Ref<Engine::Camera> viewerCamera;
    Engine::Ref<Engine::Canvas> canvas;
};
