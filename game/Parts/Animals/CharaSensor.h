#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

/// An animal's nose: a trigger that is off until it is wanted, and tells of whatever enters it.
class CharaSensor : public Engine::Component {
public:
    void Activate() { GetComponent<Engine::Collider>()->SetEnabled(true); }

    Engine::Event<Engine::SceneObject&> onFoundAction;

private:
    void OnTriggerEnter(Engine::Collider& other) override { onFoundAction.Raise(other.Owner()); }
};
