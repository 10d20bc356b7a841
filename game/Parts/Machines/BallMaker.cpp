/*
 * Fires pooled or new balls along a line that is fixed at the start, each with a random material
 * and a mass that depends on its number. OnStart must run before Pop, as it sets the direction and
 * the sideways axis.
 */
#include "game/Parts/Machines/BallMaker.h"

#include "engine/render/Renderer.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Parts/World.h"

#include <array>

namespace {

struct MassTier {
    int lastBall;
    float extraMass;
};

// Sorted by lastBall, as the binary search needs. Over a base mass of 0.07, balls 1 to 4 weigh
// 0.6, 5 to 9 weigh 0.4, 10 to 29 weigh 0.1, and later ones 0.07.
constexpr std::array<MassTier, 3> MassTiers{{{4, 0.53f}, {9, 0.33f}, {29, 0.03f}}};

/// Balls count from 1.
float ExtraMass(int ball) {
    const auto tier = std::ranges::lower_bound(MassTiers, ball, {}, &MassTier::lastBall);
    return tier != MassTiers.end() ? tier->extraMass : 0;
}

} // namespace

void BallMaker::Describe(Engine::Fields<BallMaker>& fields) {
    fields.Include<ObjectMaker>()
        .Add("colors", &BallMaker::colors)
        .Add("fireSpeed", &BallMaker::fireSpeed)
        .Add("isRandomFirePosition", &BallMaker::isRandomFirePosition)
        .Add("baseBallMass", &BallMaker::baseBallMass)
        .Add("ballSize", &BallMaker::ballSize);
}

void BallMaker::OnStart() {
    ObjectMaker::OnStart();
    fireDirect = Engine::Normalized(World::Flat(firingPosition->Position() - Owner().Position()));
    cross = glm::cross(fireDirect, World::TowardCamera);
}

void BallMaker::Pop() {
    // Counted before the load, so a ball that fails to load still uses up its number.
    ++count;
    const auto ball = Load(Velmora::ObjectType::ColorBall);
    if (!ball) {
        return;
    }
    if (!colors.empty()) {
        const int pick = DiceFor(*this).Range(0, static_cast<int>(colors.size()));
        ball->GetComponent<Engine::Renderer>()->SetMaterial(colors[static_cast<std::size_t>(pick)]);
    }
    ball->SetMass(baseBallMass + ExtraMass(count));
    if (ballSize > 0) {
        ball->Owner().SetLocalScale(Engine::Vec3{ballSize});
    }
    const Engine::Vec3 offset = isRandomFirePosition ? cross * Scatter() : Engine::Vec3{0};
    // The mode leaves mass out, so the heavy first balls start as fast as the rest. The offset
    // joins before the scaling: 0.5 sideways at speed 4 adds 2 across the line.
    ball->AddForce((offset + fireDirect) * static_cast<float>(fireSpeed), Engine::ForceMode::VelocityChange);
}
