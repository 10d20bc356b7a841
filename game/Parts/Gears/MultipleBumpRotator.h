#pragma once

#include "game/Parts/Gears/OldBump.h"

/// A wheel of `OldBump`s. The first plug pins the wheel at its bump, and the other bumps then follow the wheel.
class MultipleBumpRotator : public Engine::Component {
public:
    static void Describe(Engine::Fields<MultipleBumpRotator>& fields) {
        fields.Add("rotator", &MultipleBumpRotator::rotator);
    }

private:
    void OnCreate() override;
    void Connect(OldBump& bump);

    Engine::Ref<Engine::SceneObject> rotator; ///< The wheel.
    std::vector<Engine::Ref<OldBump>> bumps;
    int touchCount = 0; ///< Connections so far.
};

/// A wheel of `Bump`s, which need no help from it.
class NeoMultipleBumpRotator : public Engine::Component {
public:
    const std::vector<Engine::Ref<ConnectPoint>>& Bumps() const { return bumps; }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<ConnectPoint>> bumps;
};
