#pragma once

#include "framework/Effect/KagayakiEffect.h"
#include "framework/ui/Parts/ButtonParts.h"

/// Makes a kind of button pulse and shine every few seconds, to ask for a tap.
template <std::derived_from<Velmora::ButtonParts> Button>
class Appealing : public Button {
public:
    static void Describe(Engine::Fields<Appealing>& fields) {
        fields.template Include<Button>()
            .Add("emphasisScale", &Appealing::emphasisScale)
            .Add("kagayakiEffect", &Appealing::kagayakiEffect);
    }

    void PlayAppeal() {
        appealCor.Stop();
        appealCor = this->StartRoutine(Appeal());
    }

    void StopAppeal() {
        appealCor.Stop();
        kagayakiEffect->ResetPos();
        this->ChangeScale(Engine::Vec3{1});
    }

    void OnDeactivate() override {
        Button::OnDeactivate();
        StopAppeal();
    }

protected:
    float delyDuration = 1.5f; ///< Seconds before the first pulse.

private:
    static constexpr float PulseSeconds = 0.6f;
    static constexpr float ShineSeconds = 1;
    static constexpr float Period = 2.5f;

    Engine::Routine Appeal() {
        co_await Engine::Seconds{delyDuration};
        while (this->IsActive()) {
            this->ChangeScale(Engine::Vec3{1}, Engine::Vec3{emphasisScale}, PulseSeconds);
            kagayakiEffect->ShowKagayaki(ShineSeconds);
            co_await Engine::Seconds{Period};
        }
    }

    float emphasisScale = 1.1f; ///< Reached along the button's scale curve, which should come back to 0.
    Engine::Ref<KagayakiEffect> kagayakiEffect;
    Engine::RoutineHandle appealCor;
};

class AppealButton : public Appealing<Velmora::ButtonParts> {};
