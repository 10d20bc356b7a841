#pragma once

#include "engine/physics/RigidBody.h"
#include "framework/LevelDesign/MapObject.h"

/// A pad that throws whoever touches it along its forward axis.
class Spring : public Engine::Component {
public:
    static void Describe(Engine::Fields<Spring>& fields);

    virtual void Sprint(Engine::RigidBody& body);

private:
    void OnStart() override { initPos = pedestalModel->MyWorldPos(); }
    void OnCollisionEnter(const Engine::Collision& collision) override;

    float springPower = 1000; ///< An acceleration, for one step.
    // Their curves must come back to 0, as nothing else restores them.
    Engine::Ref<Velmora::MapObject> springModel;
    Engine::Ref<Velmora::MapObject> pedestalModel;
    Engine::Vec3 initPos{0};
};
