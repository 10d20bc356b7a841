#pragma once

#include "engine/core/scene/SceneObject.h"

// A touch goes to the topmost graphic that takes hits, and from there up to the nearest object with an enabled
// component that has the interface in question.
namespace Engine {

/// Positions are pixels from the bottom left of the screen.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};        ///< Since the frame before.
    Ref<SceneObject> hit; ///< The element that is under the finger now.
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told when a press that began on it ends, wherever the finger is by then, or turns into the drag of something else.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Told of a press and a release that were both on it, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told when the finger comes down on it or slides onto it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// Told when the finger slides off it or is lifted.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Told of a press that began on it and has moved further than the drag threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace Engine
