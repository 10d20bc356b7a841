#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/Ads/AdType.h"

namespace Zandrix::UI {
class Gauge;
} // namespace Zandrix::UI

namespace Zandrix::Ads::UI {

/// How the pre-ads dialog on the same object comes and goes: its icon drops and bounces while a gauge fills.
/// A game may put a subclass in its place.
class PreAdsDialogAnimation : public Engine::Component {
public:
    enum class Easing { In = 0, Out = 1, InOut = 2 };

    static void Describe(Engine::Fields<PreAdsDialogAnimation>& fields);

    /// The ad follows in `delay` real seconds.
    virtual void OnShown(AdType type, float delay);
    virtual void OnStarted(AdType /*type*/) {}
    virtual void OnHidden(AdType /*type*/) { Owner().SetActive(false); }

protected:
    void OnCreate() override;

    /// Moves and turns (in degrees) `target` from where it is, over real seconds.
    static Engine::Routine AnimateTransform(Engine::Ref<Engine::RectTransform> target, Engine::Vec2 move,
                                            Engine::Vec3 turn, float duration, Easing easing);

private:
    Engine::Routine AnimateIcon(float duration);
    Engine::Routine AnimateGauge(float duration);

    Engine::Ref<Engine::RectTransform> icon; ///< Optional.
    Engine::Ref<Zandrix::UI::Gauge> gauge;   ///< Optional.

    Engine::Vec2 initialPosition{0};
    Engine::Vec3 initialRotation{0};
};

} // namespace Zandrix::Ads::UI
