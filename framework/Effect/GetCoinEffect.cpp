/*
 * Throws coins out from a point, lets each rest for a random moment, then flies it to a counter or
 * simply hides it. PlayEffect spawns the coins and hands each to PlayAnimation, which chains
 * burst, rest and Gather through the finish callbacks of the coin's own movements.
 */
#include "framework/Effect/GetCoinEffect.h"

#include "engine/core/math/Random.h"
#include "engine/render/Camera.h"
#include "framework/Common/VelmoraMath.h"
#include "framework/Common/VelmoraVibration.h"

#include <cmath>

using Velmora::ImageParts;

namespace {

constexpr int TurnLimit = 180;
constexpr float BurstDuration = 0.45f;
constexpr float ShortestRest = 0.05f;
constexpr float LongestRest = 0.175f;
constexpr float FlightDuration = 0.3f;
constexpr Engine::Vec3 CounterInViewport{0.9f, 0.92f, 0};

Engine::Vec2 RandomInsideUnitCircle() {
    Engine::Random& random = Engine::Random::Shared();
    // The square root spreads points evenly over the disc: a quarter of its area lies within
    // radius 0.5, and a value of 0.25 gives just that radius.
    const float radius = std::sqrt(random.Value());
    return Velmora::VelmoraMath::DegToVec(random.Range(0.f, 360.f)) * radius;
}

} // namespace

void GetCoinEffect::Describe(Engine::Fields<GetCoinEffect>& fields) {
    fields.Include<GuiParts>()
        .Add("circleDistance", &GetCoinEffect::circleDistance)
        .Add("gatherToIcon", &GetCoinEffect::gatherToIcon)
        .Add("gatherPoint", &GetCoinEffect::gatherPoint)
        .Add("gatherCurve", &GetCoinEffect::gatherCurve);
}

void GetCoinEffect::PlayEffect(Vec3 orgLocalPos, int amount) {
    for (int count = 0; count < amount; ++count) {
        ImageParts& coin = *MySpawner().Spawn(orgLocalPos)->GetComponent<ImageParts>();
        coin.Rotate(Vec3(0, 0, Engine::Random::Shared().Range(0, TurnLimit)));
        PlayAnimation(coin, orgLocalPos);
    }
}

void GetCoinEffect::PlayAnimation(ImageParts& target, Vec3 start) {
    const Vec2 burstPos = Vec2(start) + RandomInsideUnitCircle() * circleDistance;
    target.ChangeScale(Vec3(1));
    target.Activate();
    // A coin that is still inactive after Activate gets no movement, so neither the rest nor
    // Gather follows.
    if (!target.Owner().IsActive()) {
        return;
    }
    // The callbacks run in the coin's own routines, which end with the coin and so with the effect above it.
    const auto gather = [this, &target, destination = GatherPosition()] { Gather(target, destination); };
    // `gather` already holds the destination, so a gather point that moves after this is not
    // followed.
    target.MovePosition(Vec2(start), burstPos, BurstDuration, [&target, burstPos, gather] {
        // A move from a point to itself serves as the pause, and its random length makes the coins
        // leave one by one instead of together.
        target.MovePosition(burstPos, burstPos, Engine::Random::Shared().Range(ShortestRest, LongestRest), gather);
    });
}

Engine::Vec2 GetCoinEffect::GatherPosition() const {
    return gatherPoint ? gatherPoint->MyWorldPos() : Engine::Camera::ViewportToScreenPoint(CounterInViewport);
}

void GetCoinEffect::Gather(ImageParts& coin, Vec2 destination) {
    if (!gatherToIcon) {
        coin.Deactivate();
        return;
    }
    coin.MoveWorldPosition(gatherCurve, destination, FlightDuration, [&coin] {
        // Runs for each coin that arrives, so ten coins ask for ten pulses.
        Velmora::VelmoraVibration::Instance().LightVibrate();
        coin.Deactivate();
    });
}
