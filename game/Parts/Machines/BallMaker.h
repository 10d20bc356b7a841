#pragma once

#include "engine/render/Material.h"
#include "game/Parts/Interfaces.h"
#include "game/Parts/Machines/ObjectMaker.h"

/// Marks a ball of the ball maker.
class ColorBall : public Engine::Component, public IPhysicsObject {
public:
    bool Explode(Engine::Vec3 /*bombPos*/) override { return false; }
};

/// Shoots coloured balls along the line from itself to its muzzle. The first few are heavy, and clear the way.
class BallMaker : public ObjectMaker {
public:
    static void Describe(Engine::Fields<BallMaker>& fields);

    void Pop() override;
    void ChangeFireSpeed(float newDuration) { SetDuration(newDuration); }

private:
    void OnStart() override;
    void OnDestroy() override { RemoveAll(Velmora::ObjectType::ColorBall); }

    std::vector<Engine::Asset<Engine::Material>> colors; ///< Each ball takes one at random.
    int fireSpeed = 4;
    bool isRandomFirePosition = true; ///< Scatters the shots sideways.
    float baseBallMass = 0.07f;
    float ballSize = -9999; ///< The balls' scale, when above 0.

    Engine::Vec3 fireDirect{0};
    Engine::Vec3 cross{0}; ///< Across `fireDirect`, in the play plane.
    int count = 0;         ///< Balls so far.
};
