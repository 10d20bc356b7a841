/*
 * Makes a banner from its template, pins it to one of seven places and counts the time until it is
 * due for another ad. It starts inactive, and it does not change its ad by itself: it calls
 * `onDue` and leaves the rest to its owner.
 */
#include "services/ads/HouseBanner.h"

#include "engine/core/Time.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Template.h"

#include <array>

namespace Services {

namespace {

/// Where each `BannerPosition` lies, in shares of the safe area.
constexpr std::array<Engine::Vec2, 7> Places{{{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

// The pivot lies midway between the anchors: (0, 1) and (1, 1) give (0.5, 1), so a strip at the
// edge stays inside the area.
void Pin(Engine::RectTransform& rect, Engine::Vec2 anchorMin, Engine::Vec2 anchorMax) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot((anchorMin + anchorMax) / 2.f);
    rect.SetAnchoredPosition({0, 0});
}

} // namespace

void HouseBanner::Describe(Engine::Fields<HouseBanner>& fields) {
    fields.Include<HouseAdView>()
        .Add("strip", &HouseBanner::strip)
        .Add("ad", &HouseBanner::ad)
        .Add("refreshSeconds", &HouseBanner::refreshSeconds);
}

Engine::Ref<HouseBanner> HouseBanner::Create() {
    const auto banner = Engine::Template<HouseBanner>("templates/ads/HouseBanner").Instantiate();
    banner->Owner().SetActive(false);
    Engine::Scene::Instance().KeepAcrossLoads(banner->Owner());
    return banner;
}

void HouseBanner::Place(Platform::BannerPosition position) {
    const Engine::Vec2 place = Places.at(static_cast<std::size_t>(position));
    // The strip takes only the height of the place, the ad only its side. For {1, 1} the strip
    // spans (0, 1) to (1, 1) and the ad sits at (1, 0.5) within it.
    Pin(strip->MyRect(), {0, place.y}, {1, place.y});
    Pin(*ad, {place.x, 0.5f}, {place.x, 0.5f});
}

void HouseBanner::OnUpdate() {
    // Game time, so that a banner hidden behind a full-screen ad earns nothing.
    age += Engine::Time::Delta();
    // Without a handler the age keeps growing, so one set after the time has passed is called at
    // the next update.
    if (age >= refreshSeconds && onDue) {
        age = 0;
        onDue();
    }
}

} // namespace Services
