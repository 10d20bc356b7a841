/*
 * Keeps records of the scene's bodies, shapes and links, and moves them on by one fixed step at a
 * time. `Run` reads the scene once, goes through the sub-steps, writes the poses back and then
 * reports the touches. A sub-step gathers the constraint rows, finds contacts, solves, notes
 * touches and advances the bodies, in that order. A new body, collider or parent just sets
 * `isRearranged`; which shape belongs to which body is worked out at the next `CurrentShapes`.
 */
#include "engine/physics/simulation/World.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/data/Resources.h"
#include "engine/physics/simulation/Conversions.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Probe.h"
#include "engine/physics/simulation/Solver.h"
#include "engine/physics/simulation/Touches.h"

#include <algorithm>

namespace Engine::Simulation {

namespace {

using Clock = std::chrono::steady_clock;

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

// Searches by the address of the source component, and gives the end when there is no record of
// it.
template <class Records, class Source>
auto FindRecord(Records& records, const Source& source) {
    return std::ranges::find(records, &source, [](const auto& record) { return &record->Source(); });
}

} // namespace

// Members are set up in the order of their declaration, so `settings` must stay declared before
// `subStepSeconds`, and both before `solver`. A fixed step of 0.02 s with 4 sub-steps would give
// 0.005 s each.
World::World()
    : settings(Resources::Instance().Load<PhysicsSettings>("Settings/Physics")),
      subStepSeconds(Time::FixedDelta / static_cast<float>(settings->subSteps)), space(std::make_unique<Space>()),
      solver(std::make_unique<Solver>(subStepSeconds, settings->iterations)), touches(std::make_unique<Touches>()) {}

World::~World() = default;

World& World::Instance() {
    return AppLocal<World>();
}

void World::Add(RigidBody& body) {
    if (bodyByObject.contains(&body.Owner())) {
        Log::Error("{}: an object can have only one RigidBody", body.Owner().Path());
        return;
    }
    bodyByObject[&body.Owner()] = bodies.emplace_back(std::make_unique<Body>(body, solver->Ground())).get();
    isRearranged = true;
}

void World::Add(Collider& collider) {
    // Ids count up and aren't used again, so adding at the end keeps the shapes in the order of
    // their ids.
    shapes.push_back(std::make_shared<Shape>(collider, *space, ++lastShapeId));
    isRearranged = true;
}

void World::Add(Joint& joint) {
    links.push_back(std::make_unique<Link>(joint));
}

void World::Remove(RigidBody& body) {
    const auto found = FindRecord(bodies, body);
    // A second body that `Add` turned away has no record, and is ignored here as well.
    if (found == bodies.end()) {
        return;
    }
    // Each call has to take the shape off the body's list, or the loop would not end.
    while (!(*found)->Shapes().empty()) {
        (*found)->Shapes().back()->SetBody(nullptr);
    }
    // Links and `bodyByObject` refer to the body by bare pointer or reference, so both are dealt
    // with before the record is destroyed.
    for (const auto& link : links) {
        if (link->Involves(**found)) {
            link->LetGo();
        }
    }
    bodyByObject.erase(&body.Owner());
    bodies.erase(found);
    isRearranged = true;
}

void World::Remove(Collider& collider) {
    if (const auto found = FindRecord(shapes, collider); found != shapes.end()) {
        (*found)->SetBody(nullptr);
        // Drops the owning pointer, which is how `Touches` learns that the shape is gone.
        shapes.erase(found);
    }
}

void World::Remove(Joint& joint) {
    std::erase_if(links, [&joint](const auto& link) { return &link->Source() == &joint; });
}

const std::vector<std::shared_ptr<Shape>>& World::CurrentShapes() {
    if (std::exchange(isRearranged, false)) {
        Rearrange();
    }
    for (const auto& shape : shapes) {
        shape->FollowScene(settings->passThrough.MetBy(shape->Source().Owner().MyLayer()));
    }
    return shapes;
}

void World::Run(Phase phase) {
    if (phase != Phase::Physics) {
        return;
    }
    ReadScene();
    space->BeginStep();
    for (int count = 0; count < settings->subSteps; ++count) {
        SubStep();
    }
    for (const auto& body : bodies) {
        body->WriteBack();
    }
    // Comes last, so that callbacks see the poses of this step and can add or remove things
    // without disturbing a loop over them.
    touches->Report();
}

// The body on the object itself or on its nearest ancestor that has one; null when there is none.
Body* World::BodyAbove(const SceneObject& object) const {
    if (const auto found = bodyByObject.find(&object); found != bodyByObject.end()) {
        return found->second;
    }
    return object.Parent() ? BodyAbove(*object.Parent()) : nullptr;
}

void World::Rearrange() {
    for (const auto& shape : shapes) {
        shape->SetBody(BodyAbove(shape->Source().Owner()));
    }
    // Parents go before their children in every loop over the bodies. Being stable, the sort
    // leaves bodies of equal depth in the order they were added, which keeps runs repeatable.
    std::ranges::stable_sort(bodies, {}, [](const auto& body) { return DepthOf(body->Source().Owner()); });
}

void World::ReadScene() {
    // Called for its effect: shapes get their bodies, and the bodies their order, before anything
    // below uses them.
    CurrentShapes();
    for (const auto& body : bodies) {
        body->ReadPose();
    }
    for (const auto& link : links) {
        HoldOrLetGo(*link);
    }
    motions.clear();
    for (const auto& body : bodies) {
        body->ReadMotion(settings->gravity, settings->subSteps);
        motions.push_back(&body->Motion());
    }
}

void World::HoldOrLetGo(Link& link) {
    const Ref<RigidBody> wanted = link.Source().ConnectedBody();
    const auto connected = wanted ? bodyByObject.find(&wanted->Owner()) : bodyByObject.end();
    Body* own = BodyAbove(link.Source().Owner());
    // A joint holds only to a body that is known here and isn't its own. `own` may be null, when
    // no body stands above the joint.
    if (connected != bodyByObject.end() && connected->second != own) {
        link.Hold(own, *connected->second, solver->Ground());
    } else {
        link.LetGo();
    }
}

void World::SubStep() {
    ties.clear();
    const auto enlist = [this](Tie& tie) {
        if (!tie.Rows().empty()) {
            ties.push_back(&tie);
        }
    };
    for (const auto& link : links) {
        if (link->IsHolding()) {
            enlist(link->Demand(subStepSeconds));
        }
    }
    for (const auto& body : bodies) {
        if (body->IsDynamic()) {
            body->Accelerate(subStepSeconds);
            enlist(body->SpinLimit());
        }
    }

    const auto begun = Clock::now();
    const std::vector<Contact>& contacts = space->FindContacts();
    solver->Solve(motions, contacts, ties);
    // Has to follow the solving, since the impulses decide which points count as touching.
    touches->Note(contacts);
    for (const auto& body : bodies) {
        if (body->IsDynamic()) {
            body->LimitSpeed();
            body->Advance(FreeTime(*body));
        } else if (body->IsMoving()) {
            // A moving body that isn't dynamic goes the whole way, whatever is in its path.
            body->Advance(subStepSeconds);
        }
    }
    timeInBullet += Clock::now() - begun;
}

// Casts a small sphere from the middle of each of the body's shapes along its velocity, and
// shortens the way to the nearest hit. At speed 100 and a sub-step of 0.005 s the way is 0.5; a
// hit at 0.3 leaves 0.003 s. Turning isn't taken into account.
float World::FreeTime(Body& body) const {
    const Vec3 velocity = FromBullet(body.Motion().getLinearVelocity());
    const float speed = glm::length(velocity);
    float distance = speed * subStepSeconds;
    // A body that moves less than its own thinness can't skip past anything. With a thinness above
    // 0, one at rest also returns here, before the divisions by `speed`.
    if (distance < body.Thinness()) {
        return subStepSeconds;
    }
    // Only the core of each shape is stopped. The rest goes in far enough for the next sub-step to find the contact.
    for (const Shape* own : body.Shapes()) {
        if (!own->IsPresent()) {
            continue;
        }
        const Probe core({ColliderGeometry::Kind::Sphere, Vec3(body.Thinness() / 2)},
                         FromBullet(own->MySolid().Middle()));
        for (const auto& other : shapes) {
            // Each cast reaches only as far as the nearest hit so far, so the distance can't grow
            // again.
            const auto hit = own->CollidesWith(*other) ? core.Cast(*other, velocity / speed, distance) : std::nullopt;
            distance = hit ? hit->distance : distance;
        }
    }
    return distance / speed;
}

} // namespace Engine::Simulation
