#pragma once

#include "framework/LevelDesign/MapObject.h"

/// A pair of claws.
class ArmHand : public Engine::Component {
public:
    static void Describe(Engine::Fields<ArmHand>& fields);

    void Open();
    /// With `isForce`, even when they do not count as open.
    void Close(bool isForce = false);

private:
    void OnCreate() override;
    void Spread(float degrees);

    Engine::Ref<Velmora::MapObject> leftArm;
    Engine::Ref<Velmora::MapObject> rightArm;
    bool isOpenOnCreate = true;
    bool opening = false;
};
