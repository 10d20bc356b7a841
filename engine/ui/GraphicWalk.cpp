/*
 * Lists the graphics to show at and below an object, each with its screen transform and the
 * effects it inherits. The walk first gathers the effects from the canvas down to the object's
 * parent, then descends depth first and adds those of each object on the way.
 */
#include "engine/ui/GraphicWalk.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Engine {

namespace {

class Walk {
public:
    explicit Walk(const Canvas& canvas) : canvas(canvas), worldToScreen(canvas.WorldToScreen()) {}

    // Recurses up to the canvas and applies the effects on the way back, outermost first. The
    // object must be the canvas's own or lie below it, since nothing else ends the climb. Its own
    // effects are left out, because Collect adds them and alpha would count twice.
    InheritedEffects EffectsAbove(const SceneObject& object) const {
        return &object == &canvas.Owner() ? InheritedEffects{}
                                          : EffectsAt(*object.Parent(), EffectsAbove(*object.Parent()));
    }

    void Collect(const SceneObject& object, const InheritedEffects& above, std::vector<ShownGraphic>& shown) const {
        // Gathered before any graphic is listed, so a mask or group also acts on graphics of its
        // own object, in whatever order the components stand.
        const InheritedEffects effects = EffectsAt(object, above);
        for (const Component* component : object.ComponentsView()) {
            if (const auto* graphic = dynamic_cast<const Graphic*>(component); graphic && graphic->IsEnabled()) {
                shown.push_back({graphic, ToScreen(object), effects});
            }
        }
        // Parents come before children and earlier siblings before later ones, so what is painted
        // later covers what came before.
        for (const SceneObject* child : object.ChildrenView()) {
            if (child->IsActive() && !child->GetComponent<Canvas>()) {
                Collect(*child, effects, shown);
            }
        }
    }

private:
    FlatTransform ToScreen(const SceneObject& object) const {
        return FlatTransform::Of(worldToScreen * object.LocalToWorld());
    }

    // Works on a copy, so siblings do not affect each other. Alphas multiply: 0.5 within 0.5 gives
    // 0.25.
    InheritedEffects EffectsAt(const SceneObject& object, InheritedEffects effects) const {
        for (const Component* component : object.ComponentsView()) {
            if (!component->IsEnabled()) {
                continue;
            }
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                effects.alpha *= group->Alpha();
                effects.isInteractable = effects.isInteractable && group->IsInteractable();
                effects.blocksRaycasts = effects.blocksRaycasts && group->BlocksRaycasts();
            } else if (const auto* mask = dynamic_cast<const Mask*>(component)) {
                const Polygon outline = mask->Outline().Transformed(ToScreen(object));
                // A nested mask can only narrow the clip it inherits.
                effects.clip = effects.clip ? outline.CutTo(*effects.clip) : outline;
            } else if (const auto* layer = dynamic_cast<const OverModels*>(component)) {
                // The innermost enabled layer replaces any further up.
                effects.layer = layer;
            }
        }
        return effects;
    }

    const Canvas& canvas;
    Mat4 worldToScreen;
};

} // namespace

std::vector<ShownGraphic> ShownGraphics(const Canvas& canvas, const SceneObject& top) {
    const Walk walk(canvas);
    std::vector<ShownGraphic> shown;
    walk.Collect(top, walk.EffectsAbove(top), shown);
    return shown;
}

} // namespace Engine
