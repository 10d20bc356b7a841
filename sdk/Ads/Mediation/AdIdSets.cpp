/*
 * Keeps the ad unit ids for each pairing of mediation service and platform, and fills in built-in
 * ids for tests and demos. The work on the sets goes through `All`, which lists them in one fixed
 * order. `Find` trusts the type and platform stored in each set, so `Tidy` should run before it
 * once the sets have been filled from data.
 */
#include "sdk/Ads/Mediation/AdIdSets.h"

#include "sdk/Storages/TextValue.h"

#include <fmt/core.h>

namespace Zandrix::Ads {

namespace {

/// Such as "test-android-banner".
std::string BuiltInId(std::string_view purpose, Platform::Os platform, std::string_view slot) {
    // Any platform other than Android is written as "ios".
    return fmt::format("{}-{}-{}", purpose, platform == Platform::Os::Android ? "android" : "ios", slot);
}

// The platform of `binding` has to be set beforehand, since it becomes part of each id. Ids not
// named here keep their values.
void GiveBuiltInIds(AdMediation& binding, std::string_view purpose) {
    binding.BannerId = BuiltInId(purpose, binding.Platform, "banner");
    // The third id is the one used without multi-unit loading.
    binding.InterstitialId = binding.InterstitialId3 = BuiltInId(purpose, binding.Platform, "interstitial");
    binding.RewardedVideoId = binding.RewardedVideoId3 = BuiltInId(purpose, binding.Platform, "rewarded");
}

} // namespace

void AmazonAdIds::Describe(Engine::Fields<AmazonAdIds>& fields) {
    fields.Add("AppId", &AmazonAdIds::AppId)
        .Add("BannerId", &AmazonAdIds::BannerId)
        .Add("TabletBannerId", &AmazonAdIds::TabletBannerId)
        .Add("InterstitialId", &AmazonAdIds::InterstitialId)
        .Add("RewardedId", &AmazonAdIds::RewardedId);
}

AmazonAdIds AmazonAdIds::Demo(Platform::Os platform) {
    const auto id = [platform](std::string_view slot) { return BuiltInId("demo-bid", platform, slot); };
    // The values go in by position and are all strings, so a swapped pair would still compile. For
    // Android the first is "demo-bid-android-app".
    return {id("app"), id("banner"), id("tablet-banner"), id("interstitial"), id("rewarded")};
}

AmazonAdIds& AmazonAdIds::Trim() {
    for (std::string* id : {&AppId, &BannerId, &TabletBannerId, &InterstitialId, &RewardedId}) {
        *id = std::string(Storages::Trimmed(*id));
    }
    // Returns the object itself, so the call can be chained.
    return *this;
}

void AdIdSets::Describe(Engine::Fields<AdIdSets>& fields) {
    fields.Add("mopubAdIdsForAndroid", &AdIdSets::mopubAdIdsForAndroid)
        .Add("mopubAdIdsForIos", &AdIdSets::mopubAdIdsForIos)
        .Add("maxAdIdsForAndroid", &AdIdSets::maxAdIdsForAndroid)
        .Add("maxAdIdsForIos", &AdIdSets::maxAdIdsForIos)
        .Add("ironsourceAdIdsForAndroid", &AdIdSets::ironsourceAdIdsForAndroid)
        .Add("ironsourceAdIdsForIos", &AdIdSets::ironsourceAdIdsForIos)
        .Add("admobAdIdsForAndroid", &AdIdSets::admobAdIdsForAndroid)
        .Add("admobAdIdsForIos", &AdIdSets::admobAdIdsForIos);
}

// The sets come with their platforms from their default state, so only the ids are written.
AdIdSets AdIdSets::Test() {
    AdIdSets sets;
    for (AdMediation* binding : sets.All()) {
        GiveBuiltInIds(*binding, "test");
    }
    return sets;
}

MopubAdMediation AdIdSets::DemoMopub(Platform::Os platform) {
    MopubAdMediation binding(platform);
    GiveBuiltInIds(binding, "demo");
    return binding;
}

// The result points into this object and is not owned by the caller. It is null if no set has that
// pair, and the first in the order of `All` wins if two do.
AdMediation* AdIdSets::Find(AdMediationType type, Platform::Os platform) {
    for (AdMediation* binding : All()) {
        if (binding->Type == type && binding->Platform == platform) {
            return binding;
        }
    }
    return nullptr;
}

void AdIdSets::Tidy() {
    // A default object knows which type and platform belong to each place. It has to live through
    // the loop, because `places` points into it.
    AdIdSets fresh;
    const auto places = fresh.All();
    const auto bindings = All();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // Both lists have the same order, so index `i` means the same member in each. Stored data
        // may have changed these two fields, and a wrong value would make `Find` miss the set or
        // return another.
        bindings[i]->Type = places[i]->Type;
        bindings[i]->Platform = places[i]->Platform;
        bindings[i]->Trim();
    }
}

// The pointers are valid only while this object lives and refer to it, not to a copy. A new set
// has to be added here and the array size raised, or `Test`, `Find` and `Tidy` pass over it; a
// size larger than the list would leave null pointers that they dereference.
std::array<AdMediation*, 8> AdIdSets::All() {
    return {&mopubAdIdsForAndroid,      &mopubAdIdsForIos,      &maxAdIdsForAndroid,   &maxAdIdsForIos,
            &ironsourceAdIdsForAndroid, &ironsourceAdIdsForIos, &admobAdIdsForAndroid, &admobAdIdsForIos};
}

} // namespace Zandrix::Ads
