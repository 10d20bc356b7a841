#pragma once

#include "game/Parts/Enemies/Sniper.h"

/// Shows a sniper's line of fire for as long as he aims.
class LaserSight : public Engine::Component {
public:
    static void Describe(Engine::Fields<LaserSight>& fields);

private:
    void OnLateUpdate() override;

    Engine::Ref<Sniper> sniper;
    Engine::Ref<Engine::SceneObject> swivel; ///< Carries the gun, and is turned along the line.
    Engine::Ref<Engine::SceneObject> beam;   ///< One unit long, along its +Z.
    Engine::Ref<Engine::SceneObject> spot;   ///< Put where the beam ends.
};
