/*
 * Emits particles, moves them, lets them hit things and hands them to the render queue. Play only
 * arms the emission through StartEmitting; the particles come from Tick, which a Ticker runs
 * between joining and leaving the world. A tick moves and collides the living, removes the dead,
 * emits new ones and last tells the objects that were struck.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/App.h"
#include "engine/core/Ticker.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderQueue.h"

#include <glm/geometric.hpp>

namespace Engine {

namespace {

using ParticleSystems = Ticker<ParticleSystem, Phase::Particles>;

// Many particles may strike one object in a tick; it is still told once.
void AddOnce(std::vector<Ref<SceneObject>>& objects, Ref<SceneObject> object) {
    if (std::ranges::find(objects, object) == objects.end()) {
        objects.push_back(object);
    }
}

} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Include<Renderer>().Include<ParticleSettings>().Action("Play", &ParticleSystem::Play);
}

void ParticleSystem::Play() {
    for (const auto& system : GetComponentsBelow<ParticleSystem>()) {
        system->StartEmitting();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : GetComponentsBelow<ParticleSystem>()) {
        system->isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : GetComponentsBelow<ParticleSystem>()) {
        system->particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Born are at most as many as there is room for: with 390 of 400 alive, a count of 25 gives
    // 10. The rest are dropped, not owed.
    for (int left = std::min(count, maxParticles - ParticleCount()); left > 0; --left) {
        // A life of zero would later be divided by, so such a particle is never stored.
        if (const Particle particle = Particle::Spawn(*this, Owner()); !particle.IsDead()) {
            particles.push_back(particle);
        }
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetComponentsBelow<ParticleSystem>(), [](const auto& system) {
        // The flag keeps particles from a bare Emit from counting as playing. The other tests make
        // Stop followed by Clear show at once, before the next tick.
        return system->isPlaying && (system->isEmitting || !system->particles.empty());
    });
}

int ParticleSystem::MaterialCount() const {
    return mesh ? static_cast<int>(mesh->Parts().size()) : 1;
}

void ParticleSystem::Submit(RenderQueue& queue) {
    for (const Particle& particle : particles) {
        // A mesh wins over a sprite, and is queued once for each of its parts. With neither,
        // particles live unseen.
        if (mesh) {
            const Mat4 toWorld = particle.ToWorld(*this);
            for (int slot = 0; slot < MaterialCount(); ++slot) {
                queue.AddMesh(*mesh, slot, *MaterialAt(slot), toWorld, particle.ColorNow(*this));
            }
        } else if (sprite) {
            particle.SubmitSprite(*this, queue);
        }
    }
}

void ParticleSystem::OnJoinWorld() {
    Renderer::OnJoinWorld();
    AppLocal<ParticleSystems>().Add(*this);
    if (autoPlay) {
        StartEmitting();
    }
}

void ParticleSystem::OnLeaveWorld() {
    Renderer::OnLeaveWorld();
    AppLocal<ParticleSystems>().Remove(*this);
    // Leaving drops the particles too, so that none reappear frozen in place when the system joins
    // again.
    particles.clear();
    isPlaying = isEmitting = false;
}

const Asset<Material>& ParticleSystem::DefaultMaterial(int slot) const {
    return mesh && slot < MaterialCount() ? mesh->Parts()[slot].material : Material::Default();
}

void ParticleSystem::StartEmitting() {
    // A system that does not loop starts its round afresh even while emitting; particles already
    // alive stay.
    if (IsActiveAndEnabled() && !(loop && isEmitting)) {
        isPlaying = isEmitting = isBurstDue = true;
        roundTime = -delay;
        owed = 0;
    }
}

void ParticleSystem::Tick() {
    const float seconds = Time::Delta();
    std::vector<Ref<SceneObject>> struck;
    for (Particle& particle : particles) {
        const Vec3 from = particle.position;
        particle.Advance(*this, seconds);
        if (hits != LayerMask{}) {
            Collide(particle, from, struck);
        }
    }
    // Removal waits until the loop is over, as erasing within it would upset the iteration.
    std::erase_if(particles, [](const Particle& particle) { return particle.IsDead(); });
    // Emitting after the move leaves newborns at their starting place, with age 0, for their first
    // frame.
    if (isEmitting) {
        AdvanceEmission(seconds);
    }
    isPlaying &= isEmitting || !particles.empty();
    // Comes last because the handlers may call Emit, Clear or Play on this very system, which
    // would change the particles under the loop above.
    Tell(struck);
}

void ParticleSystem::AdvanceEmission(float seconds) {
    // Time before zero is delay and earns nothing: from -0.1, a step of 0.25 pays for 0.15
    // seconds. At rate 10 that is 1.5 particles, so one is born and 0.5 stays owed.
    const float start = std::max(roundTime, 0.f);
    roundTime += seconds;
    if (roundTime < 0) {
        return;
    }
    owed += rate * ((loop ? roundTime : std::min(roundTime, duration)) - start);
    const auto paid = static_cast<int>(owed);
    owed -= static_cast<float>(paid);
    Emit(paid + (std::exchange(isBurstDue, false) ? burst : 0));

    // A loop carries the surplus on: 1.15 in a round of 1 becomes 0.15, already paid for above.
    // With duration 0 a loop bursts once and then emits steadily, while a single round is just the
    // burst.
    if (roundTime >= duration) {
        isEmitting = loop;
        isBurstDue = duration > 0;
        roundTime = duration > 0 ? roundTime - duration : 0;
    }
}

void ParticleSystem::Collide(Particle& particle, Vec3 from, std::vector<Ref<SceneObject>>& struck) const {
    const Vec3 way = particle.position - from;
    // Sweeping the whole way of this step catches thin things that a fast particle would jump
    // over. The radius comes from the size at birth, not from SizeNow.
    for (const Hit& hit : Physics::SphereCastAll({from, Normalized(way)}, particle.size / 2, glm::length(way), hits)) {
        AddOnce(struck, hit.collider->Owner());
        if (hit.body) {
            AddOnce(struck, hit.body->Owner());
        }
        if (!hit.collider->IsTrigger()) {
            // Makes IsDead true, so the same tick removes it. Triggers are noted but let it pass.
            particle.age = particle.life;
            return;
        }
    }
}

void ParticleSystem::Tell(const std::vector<Ref<SceneObject>>& struck) const {
    for (const Ref<SceneObject>& object : struck) {
        for (const Ref<Component>& component :
             object ? object->GetComponents<Component>() : std::vector<Ref<Component>>{}) {
            // An earlier handler may have destroyed the component or switched off the object, so
            // both are looked at anew before each call.
            if (component && object->IsActive()) {
                Guarded(component.Get(), [&] { component->OnParticleHit(Owner()); });
            }
        }
    }
}

} // namespace Engine
