/*
 * Gives the physics tests a shared fixture and a component that records touch callbacks. A test
 * places objects from scene text, steps the simulation, then looks objects up by name to read a
 * body, a position or what was heard so far. Prepare registers Witness so that scene text can name
 * it like a built-in component.
 */
#pragma once

#include "engine/core/data/ClassRegistry.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "tests/support/AppTest.h"

#include <fmt/core.h>

/// Writes down the callbacks that reach its object, such as "enter Water" and "hit Floor".
class Witness : public Engine::Component {
public:
    // Empties the list as it reads it, so a test sees just what arrived since its last look.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::function<void(Engine::Collider&)> onEnter;
    std::function<void(const Engine::Collision&)> onHit;

private:
    void OnTriggerEnter(Engine::Collider& other) override {
        // Written down before the hook runs, because a hook may destroy this very object.
        heard.push_back("enter " + other.Name());
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerExit(Engine::Collider& other) override { heard.push_back("exit " + other.Name()); }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        heard.push_back("hit " + collision.collider.Name());
        if (onHit) {
            onHit(collision);
        }
    }
    void OnCollisionExit(const Engine::Collision& collision) override {
        heard.push_back("leave " + collision.collider.Name());
    }

    std::vector<std::string> heard;
};

class PhysicsTest : public AppTest {
protected:
    static constexpr float Gravity = 9.81f;

    void Prepare() override { Engine::ClassRegistry::Instance().Add<Witness>(); }

    /// Builds the objects, written as the members of "children", below one root.
    Engine::SceneObject& Place(std::string_view objects) {
        // fmt turns each doubled brace into a single one, and the lone pair takes the objects.
        return Build(fmt::format(R"({{"name": "Stage", "children": {{ {} }}}})", objects));
    }
    /// A static floor whose top is at z = 0.
    void PlaceFloor() {
        // The box is 1 high and centred at -0.5, so it spans -1 to 0.
        Place(R"("Floor": {"position": [0, 0, -0.5], "layer": "Floor", "BoxCollider": {"size": [40, 4, 1]}})");
    }

    static Engine::RigidBody& Body(std::string_view name) { return Find<Engine::RigidBody>(name); }
    static Engine::Vec3 At(std::string_view name) { return Find(name).Position(); }
    static std::vector<std::string> Heard(std::string_view name) { return Find<Witness>(name).Take(); }
};
