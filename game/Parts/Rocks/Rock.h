#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/Interfaces.h"

/// A boulder. It falls when the plug leaves the first hole below its parent, and a bomb bursts it.
/// Its first child is its model.
class Rock : public Engine::Component, public IPhysicsObject {
public:
    static void Describe(Engine::Fields<Rock>& fields) {
        fields.Add("rockFragmentsParent", &Rock::rockFragmentsParent);
    }

    /// Lets it fall. After a long fall the landing shakes the stage and calls `onFinish`.
    void EnableGravity(float mass, std::function<void()> onFinish = {});
    bool Explode(Engine::Vec3 bombPos) override;
    /// Scatters the fragments.
    void PlayEffect();

    // While the player drags anything, a rock at rest cannot be shoved.
    void OnHang();
    void OnRelease();
    /// From here on its hole decides whether it moves, not a drag that held it.
    void LetGoOfDrag();

private:
    void OnCreate() override;
    void OnStart() override;
    Engine::Routine WatchLanding(std::function<void()> onFinish);
    bool IsOnFloor() const;

    Engine::Ref<Engine::SceneObject> rockFragmentsParent; ///< Its children are inactive until the rock bursts.
    Engine::Ref<Engine::RigidBody> myRb;
    Engine::Ref<ConnectPoint> mycp;
    bool isHeldForDrag = false;    ///< The drag in progress has made it kinematic.
    Engine::RoutineHandle freeing; ///< A drag that held it has ended, and it is about to move again.
};

/// Puts the shared rock model below itself.
class RockModel : public Engine::Component {
public:
    void UpdateSkin();

private:
    void OnCreate() override { UpdateSkin(); }
};
