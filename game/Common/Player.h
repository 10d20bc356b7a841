#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"

class NeoConnectBar;

/// Turns the first touch into the dragging of one body, which it steers toward the finger by its velocity.
class Player : public Engine::Component {
public:
    static void Describe(Engine::Fields<Player>& fields);

    Engine::Ref<Engine::SpriteRenderer> TutorialHand() const { return tutorialHand; }

    bool HangingObj() const { return static_cast<bool>(targetRb); }
    /// That of the held body's object, or -1.
    int MyInstanceId() const { return targetRb ? targetRb->Owner().InstanceId() : -1; }
    bool IsSameObject(const Engine::SceneObject& object) const { return MyInstanceId() == object.InstanceId(); }

    /// Any plug that connects ends the drag.
    void OnConnected() { OnEndTouch(); }
    void OnEndTouch();
    /// Drops the held body and tells nobody.
    void Refresh();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStartTouch();
    void OnTouching();
    Engine::Vec3 SteeredPoint() const;

    Engine::Ref<Engine::SpriteRenderer> tutorialHand;
    float speed = 550; ///< Times the frame's time, the full speed of a drag: about 9.2 at 60 frames a second.

    Engine::Ref<Engine::RigidBody> targetRb;
    Engine::Ref<NeoConnectBar> neoConnectBar; ///< Set when the held body is such a bar, which steers itself.
    Engine::Vec3 diff{0};                     ///< From the steered point to where the finger took hold.
};
