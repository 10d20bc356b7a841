/*
 * Turns the contacts of the sub-steps into enter and exit callbacks. `Note` follows each sub-step
 * and either refreshes a known touch or begins one; `Report` closes the step, drops the touches
 * that no sub-step refreshed and runs the callbacks. Shapes are held weakly, so that one removed
 * in between is noticed and not kept alive.
 */
#include "engine/physics/simulation/Touches.h"

#include "engine/core/Guard.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Conversions.h"

namespace Engine::Simulation {

namespace {

/// The points at which the solids really touch, rather than just being near.
std::vector<ContactPoint> PointsOf(const btPersistentManifold& manifold) {
    std::vector<ContactPoint> points;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        // The solver may push at a point before the gap has closed, and that counts as touching
        // too. The impulse is known only after solving, so `Note` has to come after it.
        if (point.getDistance() <= 0 || point.getAppliedImpulse() > 0) {
            points.push_back({FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2),
                              FromBullet(point.m_normalWorldOnB)});
        }
    }
    return points;
}

Vec3 ArrivalVelocityOf(const Shape& shape) {
    return shape.MyBody() ? shape.MyBody()->ArrivalVelocity() : Vec3(0);
}

/// The components of the collider's object, and of its body's.
std::vector<Ref<Component>> ListenersOf(const Collider& collider, Ref<RigidBody> body) {
    const auto& own = collider.Owner().ComponentsView();
    std::vector<Ref<Component>> listeners(own.begin(), own.end());
    // A collider on the body's own object would otherwise have its listeners told twice.
    if (body && &body->Owner() != &collider.Owner()) {
        const auto& above = body->Owner().ComponentsView();
        listeners.insert(listeners.end(), above.begin(), above.end());
    }
    return listeners;
}

void Deliver(Component& listener, const Collision& collision, bool isTrigger, bool isEntering) {
    if (isTrigger) {
        isEntering ? listener.OnTriggerEnter(collision.collider) : listener.OnTriggerExit(collision.collider);
    } else {
        isEntering ? listener.OnCollisionEnter(collision) : listener.OnCollisionExit(collision);
    }
}

} // namespace

void Touches::Note(const std::vector<Contact>& contacts) {
    for (const Contact& contact : contacts) {
        const auto known = touches.find(contact.key);
        // A contact without a manifold is a trigger's. Once begun, a touch lasts while its contact
        // is found, even if no point touches for a moment, so a body at rest doesn't flicker
        // between exit and entry.
        if (known != touches.end() && known->second.isTrigger == !contact.manifold) {
            known->second.isFresh = true;
        } else {
            Begin(contact);
        }
    }
}

void Touches::Begin(const Contact& contact) {
    std::vector<ContactPoint> points;
    if (contact.manifold) {
        points = PointsOf(*contact.manifold);
        // Near but not yet touching: nothing is remembered, and the next sub-step tries again.
        if (points.empty()) {
            return;
        }
    }
    const Touch touch{{contact.first->weak_from_this(), contact.second->weak_from_this()}, !contact.manifold};
    touches[contact.key] = touch;
    entries[contact.key] = {
        touch, std::move(points), {ArrivalVelocityOf(*contact.first), ArrivalVelocityOf(*contact.second)}};
}

void Touches::Report() {
    std::vector<Entry> exits;
    for (auto at = touches.begin(); at != touches.end();) {
        // Reads the mark and clears it for the next step. A touch is born fresh, so one that
        // begins and ends within a step still gets its entry now and its exit in the next.
        if (std::exchange(at->second.isFresh, false)) {
            ++at;
        } else {
            // An exit carries no points, and zero for the arrival velocities.
            exits.push_back({std::move(at->second)});
            at = touches.erase(at);
        }
    }
    for (const Entry& exit : exits) {
        Tell(exit, false);
    }
    // The entries are moved out first, so the callbacks run over a list that nothing else can
    // reach.
    for (const auto& [key, entry] : std::exchange(entries, {})) {
        Tell(entry, true);
    }
}

void Touches::Tell(const Entry& entry, bool isEntering) {
    // A collider that has left the world, if only through an earlier callback, reports nothing more.
    const auto& shapes = entry.touch.shapes;
    if (shapes[0].expired() || shapes[1].expired()) {
        return;
    }
    const std::array colliders{&shapes[0].lock()->Source(), &shapes[1].lock()->Source()};
    const std::array bodies{colliders[0]->Body(), colliders[1]->Body()};
    const std::array listeners{ListenersOf(*colliders[0], bodies[0]), ListenersOf(*colliders[1], bodies[1])};
    for (std::size_t side = 0; side < 2; ++side) {
        const std::size_t other = 1 - side;
        Collision collision{*colliders[other], bodies[other], entry.points, entry.arrivalVelocities[other]};
        for (ContactPoint& point : collision.contacts) {
            // The normals are stored as the first shape sees them, so the second gets them
            // reversed.
            point.normal *= side == 0 ? 1.f : -1.f;
        }
        for (const Ref<Component>& listener : listeners[side]) {
            // Asked again before each call, as an earlier callback may have destroyed or switched
            // off the listener, or destroyed the other collider.
            if (listener && listener->Owner().IsActive() && collision.collider.IsAlive()) {
                Guarded(listener.Get(), [&] { Deliver(*listener, collision, entry.touch.isTrigger, isEntering); });
            }
        }
    }
}

} // namespace Engine::Simulation
