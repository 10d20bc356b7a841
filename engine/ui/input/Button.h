#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/input/BoundEvent.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {

/// Raises `onClick` when a graphic at or below its object is tapped.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override { SetSunk(false); }

    BoundEvent onClick;

private:
    void SetSunk(bool sunk);

    bool interactable = true;
    Ref<RectTransform> face; ///< Sinks while the button is held; optional.
    bool isSunk = false;
};

} // namespace Engine
