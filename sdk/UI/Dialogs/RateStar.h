#pragma once

#include "engine/core/Event.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/PointerEvent.h"

namespace Zandrix::UI {

/// One star of the rating dialog.
class RateStar : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerExitHandler {
public:
    /// Carries the index of a star.
    using RateStarEvent = Engine::Event<int>;

    static void Describe(Engine::Fields<RateStar>& fields);

    /// From 0.
    int Index() const { return index; }
    bool IsOn() const { return isOn; }

    /// With `animate`, a star that was off pops.
    void TurnOn(bool animate);
    void TurnOff();
    /// Looks as it does before any score is chosen.
    void Reset();
    void SetSprite(Engine::Asset<Engine::Sprite> sprite, Engine::Color color);

    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { onPointerDown.Raise(index); }
    void OnPointerEnter(const Engine::PointerEvent& /*event*/) override { onPointerEnter.Raise(index); }
    void OnPointerExit(const Engine::PointerEvent& /*event*/) override { onPointerExit.Raise(index); }
    void OnPointerUp(const Engine::PointerEvent& event) override;

    RateStarEvent onPointerDown;
    RateStarEvent onPointerEnter;
    RateStarEvent onPointerExit;
    RateStarEvent onPointerUp;

private:
    void OnCreate() override { Reset(); }

    int index = 0;
    Engine::Asset<Engine::Sprite> defaultSprite;
    Engine::Asset<Engine::Sprite> onSprite;
    Engine::Asset<Engine::Sprite> offSprite;
    Engine::Color defaultColor;
    Engine::Color onColor = Engine::Color::White();
    Engine::Color offColor = Engine::Color::Black();
    Engine::Ref<Engine::Image> image;
    bool isOn = false;
};

} // namespace Zandrix::UI
