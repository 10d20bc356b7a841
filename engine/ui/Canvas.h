#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ScreenLayer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// The top of a tree of UI elements. It fills the screen, whatever it stands below, and is scaled so that at least
/// `ReferenceSize` units show. Disabling it hides its elements and keeps touches from them, while they run on.
///
/// With no camera it is drawn over all cameras, and its world positions are screen pixels. With one it stands in that
/// camera's view and is drawn just behind what the camera sees, so that models can be placed among its elements.
class Canvas final : public ScreenLayer {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    static void Describe(Fields<Canvas>& fields);

    /// Pixels to a canvas unit, on the screen as it is now.
    static float ScaleFactor();

    /// Among canvases with no camera, a higher one is drawn later and touched first.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// From the world to the pixels at which elements show.
    Mat4 WorldToScreen() const;

    /// Fits the canvas to the screen and runs the layouts on it. Happens by itself in every frame.
    void LayOut();

    float Depth() const override;
    void Paint(DrawList& list) override;

private:
    void OnCreate() override;

    void FitToScreen();
    static void LayOutTree(SceneObject& object, Rect parentArea);

    int sortingOrder = 0;
    Ref<Camera> camera;       ///< It must have no background, which would cover the canvas.
    float planeDistance = 10; ///< From the camera, in world units.
};

/// On a canvas that has a camera, draws its element and those below it over the models instead of behind them.
class OverModels final : public ScreenLayer {
public:
    float Depth() const override;
    void Paint(DrawList& list) override;
};

} // namespace Engine
