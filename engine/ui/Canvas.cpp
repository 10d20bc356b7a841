/*
 * Fits canvases to the screen, lays out the elements below them and paints their graphics. LayOut
 * first sets the size and pose of the canvas and then walks down the tree, handing each element
 * the area of its parent. Painting is split by layer: Canvas paints the graphics that no
 * OverModels has lifted, and each OverModels paints its own at a depth in front of the camera's.
 * Both take their graphics from ShownGraphics, so fading, clipping and order are the same for
 * both.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/GraphicWalk.h"
#include "engine/ui/graphics/Brush.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

constexpr float OverlayDepth = 1000;
/// How far before or after its camera a canvas is drawn; less than cameras lie apart.
constexpr float DepthGap = 0.25f;

Vec2 ScreenSize() {
    const Platform::Screen screen = CurrentDevice().CurrentScreen();
    // At least one pixel each way, so that the scale factor is never zero and can be divided by.
    return glm::max(Vec2(screen.width, screen.height), 1.f);
}

/// Paints the graphics below `canvas` that are lifted by `layer`; with none, those that are not lifted at all.
void PaintGraphics(DrawList& list, const Canvas& canvas, const OverModels* layer) {
    for (const ShownGraphic& shown : ShownGraphics(canvas, layer ? layer->Owner() : canvas.Owner())) {
        // The walk from a layer also meets graphics that belong to another layer further down.
        // Comparing layers leaves those to their own OverModels, so that nothing is painted twice.
        if (shown.effects.layer == layer && shown.effects.alpha > 0) {
            if (std::optional<Brush> brush = Brush::For(list, shown)) {
                shown.graphic->Paint(*brush);
            }
        }
    }
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("sortingOrder", &Canvas::sortingOrder)
        .Add("camera", &Canvas::camera)
        .Add("planeDistance", &Canvas::planeDistance);
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = ScreenSize() / ReferenceSize;
    // The smaller ratio keeps the whole reference area in view. A screen of 1080 x 2400 has ratios
    // 1 and 1.25, so the scale is 1 and the canvas is 1080 x 2400 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnCreate() {
    CanvasSystem::Instance().Add(*this);
    EventSystem::Instance();
    RectTransform::Of(Owner()).isCanvas = true;
    FitToScreen();
}

Mat4 Canvas::WorldToScreen() const {
    if (!camera) {
        return Mat4(1);
    }
    // Undoing the canvas's own pose gives canvas units around its centre. These are scaled to
    // pixels and moved to the middle of the screen.
    const Mat4 toScreen = glm::scale(glm::translate(Mat4(1), Vec3(ScreenSize() / 2.f, 0)), Vec3(ScaleFactor()));
    return toScreen * glm::inverse(Owner().LocalToWorld());
}

float Canvas::Depth() const {
    return camera ? camera->Depth() - DepthGap : OverlayDepth + static_cast<float>(sortingOrder);
}

void Canvas::Paint(DrawList& list) {
    PaintGraphics(list, *this, nullptr);
}

void Canvas::LayOut() {
    FitToScreen();
    LayOutTree(Owner(), {});
}

void Canvas::FitToScreen() {
    RectTransform& rect = RectTransform::Of(Owner());
    const Vec2 size = ScreenSize() / ScaleFactor();
    if (rect.Size() != size) {
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
        rect.SetSizeDelta(size);
    }

    Vec3 position(ScreenSize() / 2.f, 0);
    Quat rotation = NoRotation;
    Vec3 scale(ScaleFactor());
    if (camera) {
        position = camera->Owner().Position() + camera->Owner().Forward() * planeDistance;
        rotation = camera->Owner().Rotation();
        // The height in view at that distance, shared out over the canvas units: a half view of 5
        // and 1920 units give 10 / 1920 world units each.
        scale = Vec3(2 * camera->HalfViewAt(planeDistance).y / size.y);
    }
    // The pose so far is in world space, but it is set relative to the parent. Taking the parent's
    // pose out again keeps the canvas on the screen wherever it hangs.
    if (const Ref<SceneObject> parent = Owner().Parent()) {
        position = parent->ToLocalPoint(position);
        rotation = glm::inverse(parent->Rotation()) * rotation;
        scale /= parent->WorldScale();
    }
    const bool hasMoved =
        position != Owner().LocalPosition() || rotation != Owner().LocalRotation() || scale != Owner().LocalScale();
    // A parent with a zero scale makes the divisions above infinite or NaN, and the last good pose
    // is then kept.
    if (hasMoved && IsFinite(position) && IsFinite(scale)) {
        Owner().SetLocalPose(position, rotation, scale);
    }
}

// An element without a RectTransform ends the walk for everything below it too.
void Canvas::LayOutTree(SceneObject& object, Rect parentArea) {
    RectTransform* rect = object.GetComponent<RectTransform>().Get();
    if (!rect) {
        return;
    }
    rect->PlaceWithin(parentArea);
    // Counted by index, with the list fetched anew each time, so that a layout that changes the
    // components leaves no stale iterator.
    for (std::size_t i = 0; i < object.ComponentsView().size(); ++i) {
        Component* component = object.ComponentsView()[i];
        if (auto* controller = component->IsEnabled() ? dynamic_cast<ILayoutController*>(component) : nullptr) {
            Guarded(component, [controller] { controller->ApplyLayout(); });
        }
    }
    // Read after the controllers have run, so that the children get any size these have set.
    const Rect area = rect->RectWithin(parentArea);
    for (SceneObject* child : object.ChildrenView()) {
        // A canvas further down is left out, as CanvasSystem lays it out by itself.
        if (child->IsActive() && !child->GetComponent<Canvas>()) {
            LayOutTree(*child, area);
        }
    }
}

float OverModels::Depth() const {
    const Ref<Canvas> canvas = GetComponentAbove<Canvas>();
    if (!canvas) {
        return OverlayDepth;
    }
    // As among the canvas's other elements, a later branch covers an earlier one, whenever it was made.
    float branch = 0;
    // Climbs to the canvas and ends with the sibling index of the ancestor directly below it.
    // Layers within one such branch therefore share a depth.
    for (Ref<SceneObject> object = Owner(); object.Get() != &canvas->Owner(); object = object->Parent()) {
        branch = static_cast<float>(object->SiblingIndex());
    }
    // The fraction grows with the branch but stays below 1. With a camera at depth 0 the canvas
    // lies at -0.25, branch 0 at 0.25 and branch 1 at 0.375, and none reaches 0.5.
    return canvas->Depth() + (2 + branch / (branch + 1)) * DepthGap;
}

void OverModels::Paint(DrawList& list) {
    if (const Ref<Canvas> canvas = GetComponentAbove<Canvas>(); canvas && canvas->IsEnabled()) {
        PaintGraphics(list, *canvas, this);
    }
}

} // namespace Engine
