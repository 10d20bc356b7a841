/*
 * Toggles two light objects against each other: SwitchLight(true) turns the main one on and the
 * sub one off, false the reverse. Both references must be set, since each call touches both.
 */
#pragma once

#include "engine/core/scene/Component.h"

/// Swaps the stage's light for that of the skin screens.
class LightSwitcher : public Engine::Component {
public:
    static void Describe(Engine::Fields<LightSwitcher>& fields) {
        fields.Add("mainLight", &LightSwitcher::mainLight).Add("subLight", &LightSwitcher::subLight);
    }

    void SwitchLight(bool toMain) {
        mainLight->SetActive(toMain);
        subLight->SetActive(!toMain);
    }

private:
    Engine::Ref<Engine::SceneObject> mainLight;
    Engine::Ref<Engine::SceneObject> subLight;
};
