/*
 * Gives a particle its random start, moves it and turns its state into something to draw. Spawn
 * fixes in world space what is drawn once; Advance then changes only age, angle, velocity and
 * position. Size and colour over life are worked out from age / life when asked for, so a particle
 * needs the same settings throughout.
 */
#include "engine/particles/Particle.h"

#include "engine/core/App.h"
#include "engine/core/math/Random.h"
#include "engine/core/scene/Transform.h"
#include "engine/render/RenderQueue.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Engine {

namespace {

constexpr float AllRound = 180;
constexpr float FullTurn = 360;
// One sway takes 2π / 7, about 0.9 seconds, and reaches wobble / 7 units to either side.
constexpr float WobbleRadiansPerSecond = 7;

struct ParticleRandom : Random {
    /// The complement keeps it from repeating the game's numbers.
    ParticleRandom() : Random(~CurrentDevice().RandomSeed()) {}
};

/// Any direction within `degrees` of +Z, each as likely as another.
Vec3 DrawDirection(Random& random, float degrees) {
    // Equal slices of a sphere's height have equal area, so an even draw of the height favours no
    // direction; an even draw of the angle would crowd the pole. 60 degrees gives heights from 0.5
    // to 1, 180 the whole sphere.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.f);
    // Rounding can bring the difference just below zero, where the root would be NaN.
    const float across = std::sqrt(std::max(0.f, 1 - along * along));
    const float turn = random.Range(0.f, glm::two_pi<float>());
    return {across * std::cos(turn), across * std::sin(turn), along};
}

Vec3 DrawStart(Random& random, const ParticleSettings& settings) {
    const Vec3 inBox = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box;
    // Volume grows with the cube of the distance, so the cube root fills the ball evenly: a draw
    // of 0.125 lands at half the radius, which encloses an eighth of the volume.
    const float distance = settings.radius * std::cbrt(random.Value());
    return inBox + DrawDirection(random, AllRound) * distance;
}

} // namespace

Particle Particle::Spawn(const ParticleSettings& settings, const Transform& emitter) {
    Random& random = AppLocal<ParticleRandom>();
    Particle particle{.rotation = emitter.Rotation()};
    particle.position = emitter.Position() + particle.rotation * DrawStart(random, settings);
    // Read from the right: a direction about +Z, turned to the settings' direction, then by the
    // emitter into the world.
    particle.velocity = particle.rotation * LookRotation(settings.direction) * DrawDirection(random, settings.spread);
    particle.velocity *= settings.speed.Draw(random);
    particle.axis = DrawDirection(random, AllRound);
    particle.spin = settings.spin.Draw(random);
    particle.angle = particle.spin == 0 ? 0 : random.Range(0.f, FullTurn);
    particle.size = settings.size.Draw(random);
    particle.life = settings.life.Draw(random);
    if (!settings.colors.empty()) {
        particle.color = settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))];
    }
    return particle;
}

void Particle::Advance(const ParticleSettings& settings, float seconds) {
    age += seconds;
    angle += spin * seconds;
    // The exponential makes the loss from drag independent of the frame rate: with drag 2, half a
    // second leaves 37% of the speed in one step or in ten.
    velocity = (velocity + settings.gravity * seconds) * std::exp(-settings.drag * seconds);
    // The sway moves the position but stays out of velocity, so it neither builds up nor is
    // dragged, and a stretched particle does not turn with it.
    position += (velocity + axis * settings.wobble * std::cos(age * WobbleRadiansPerSecond)) * seconds;
}

float Particle::SizeNow(const ParticleSettings& settings) const {
    return settings.grow ? size * settings.grow->Evaluate(age / life) : size;
}

Color Particle::ColorNow(const ParticleSettings& settings) const {
    const std::vector<Color>& tints = settings.tints;
    if (tints.empty()) {
        return color;
    }
    const std::size_t last = tints.size() - 1;
    // With three tints at 0.75 of its life, place is 1.5: halfway between tints 1 and 2. At the
    // end index is already the last, hence the min below.
    const float place = Clamp01(age / life) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    return color * Lerp(tints[index], tints[std::min(index + 1, last)], place - static_cast<float>(index));
}

Mat4 Particle::ToWorld(const ParticleSettings& settings) const {
    const Quat turn = settings.stretch > 0 ? LookRotation(velocity) : AngleAxis(angle, axis) * rotation;
    // Only Z, the way of flight, is stretched: at stretch 0.5 and speed 4 the mesh is 3 times as
    // long.
    const Vec3 scale = SizeNow(settings) * Vec3{1, 1, 1 + settings.stretch * glm::length(velocity)};
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(turn), scale);
}

void Particle::SubmitSprite(const ParticleSettings& settings, RenderQueue& queue) const {
    const Quat view = queue.ViewRotation();
    const Vec2 seenVelocity{glm::inverse(view) * velocity};
    // Turning +Y by an angle a gives (-sin a, cos a), so this roll points the sprite's top along
    // the velocity as seen: (1, 0) gives -90 degrees.
    const float roll = settings.stretch > 0 ? glm::degrees(std::atan2(-seenVelocity.x, seenVelocity.y)) : angle;
    const Quat turn = view * AngleAxis(roll, Axis::Z);

    const Vec2 spriteSize = settings.sprite->Size();
    // Size sets the width and the height keeps its proportion: a 2 by 1 sprite at size 3 is 3 wide
    // and 1.5 high.
    const Vec2 half = spriteSize * (SizeNow(settings) / spriteSize.x / 2);
    const Vec3 right = turn * Axis::X * half.x;
    const Vec3 up = turn * Axis::Y * half.y * (1 + settings.stretch * glm::length(seenVelocity));
    // Going by the largest size keeps most particles on one texture, and so in one batch.
    const Texture& texture =
        settings.sprite->TextureAt(settings.size.max * queue.PixelsPerUnitAt(position) / spriteSize.x);
    queue.AddQuad(&texture,
                  {position - right - up, position - right + up, position + right + up, position + right - up},
                  WholeTexture, ColorNow(settings));
}

} // namespace Engine
