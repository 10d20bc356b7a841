#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/Interfaces.h"

/// A wheel that the player carries about until a plug enters its hole, which screws it to the wall.
class MovableRotator : public Engine::Component, public MovableObj {
public:
    static void Describe(Engine::Fields<MovableRotator>& fields);

    void OnHang() override { Constrain(Engine::Constraints::Planar); }
    void OnRelease() override { Constrain(Engine::Constraints::SpinOnly); }

protected:
    void OnCreate() override;

private:
    /// Does nothing while it is fixed.
    void Constrain(Engine::Constraints constraints);
    void SetFixed(bool fixed);

    Engine::Ref<Engine::SceneObject> screw;
    Engine::Ref<ConnectPoint> mycp;
    bool isFix = false;
};
