#pragma once

#include "engine/core/scene/Component.h"

namespace Engine {

/// Fades the elements at and below its object as one, and decides whether they can be touched.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields) {
        fields.Add("alpha", &CanvasGroup::alpha)
            .Add("interactable", &CanvasGroup::interactable)
            .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }

    /// An element that has faded to nothing still takes hits.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// When not, the elements still stop a touch, but do not hear of it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When not, a touch passes through to whatever lies behind.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace Engine
