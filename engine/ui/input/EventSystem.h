#pragma once

#include "engine/core/Input.h"
#include "engine/core/System.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {

/// Turns the touch into pointer events for UI elements. It hides nothing from the game.
class EventSystem final : public System {
public:
    static EventSystem& Instance();

    /// The topmost element that takes hits at that pixel.
    static Ref<SceneObject> HitTest(Vec2 screenPoint);
    /// Whether a tap at that pixel would land on the object or on an element below it, and be heard.
    static bool Reaches(Vec2 screenPoint, const SceneObject& object);
    /// A pixel at which a tap reaches the element, its centre if that does; none when it is hidden or covered.
    static std::optional<Vec2> FindTapPoint(const SceneObject& element);
    /// For the first element of that name that a tap can reach.
    static std::optional<Vec2> FindTapPoint(std::string_view elementName);

    /// Whether there is a touch, and it came upon an element in this frame.
    bool IsPointerOverUI() const { return isOverUI; }

    /// Pixels that a press must move to become a drag.
    void SetDragThreshold(int pixels) { dragThreshold = pixels; }

    void Run(Phase phase) override;

private:
    void Hover(Ref<SceneObject> element);
    void Press(Ref<SceneObject> element);
    void Move();
    void Release(Ref<SceneObject> element);

    int dragThreshold = 10;
    bool isOverUI = false;
    PointerEvent event;
    // The objects that are waiting for something from the touch under way.
    Ref<SceneObject> entered;
    Ref<SceneObject> awaitingExit;
    Ref<SceneObject> awaitingUp;
    Ref<SceneObject> awaitingClick;
    Ref<SceneObject> awaitingDrag;
    bool isDragging = false;
};

} // namespace Engine
