/*
 * Reads consent values that are shared on the device and turns them into three-way answers. A
 * missing value arrives as an empty string, so callers of the string getters cannot tell it from
 * one stored empty.
 */
#include "sdk/Consent/UserPrivacy.h"

#include "engine/core/App.h"
#include "platform/ConsentPlatform.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Zandrix::Consent::UserPrivacy {

namespace {

const std::map<Ads::AdNetwork, int> ACStringIDs{
    {Ads::AdNetwork::AppLovin, 1301}, {Ads::AdNetwork::Facebook, 89},   {Ads::AdNetwork::ironSource, 2878},
    {Ads::AdNetwork::LINE, 3214},     {Ads::AdNetwork::UnityAds, 3234},
};

constexpr std::size_t VersionPrefixLength = 2;

std::string SharedValue(std::string_view key) {
    return Engine::Service<Platform::ConsentPlatform>().SharedValue(key).value_or("");
}

} // namespace

std::string TCString() {
    return SharedValue("IABTCF_TCString");
}

std::string ACString() {
    return SharedValue("IABTCF_AddtlConsent");
}

Ternary GdprApplies() {
    const std::string value = SharedValue("IABTCF_gdprApplies");
    // Only "1" and "0" are answers. Anything else, a missing value included, is Undefined and not
    // a no.
    return value == "1" || value == "0" ? ToTernary(value == "1") : Ternary::Undefined;
}

std::vector<Ternary> IsConsentedWithACString(const std::vector<Ads::AdNetwork>& networks) {
    const bool applies = IsTrue(GdprApplies());
    const std::string text = ACString();
    // Dots at both ends let an id be found only as a whole: "2~89.1301" becomes ".89.1301.", which
    // holds ".89." but not ".301.". The min keeps substr from throwing on a text shorter than the
    // prefix.
    const std::string dottedIds = fmt::format(".{}.", text.substr(std::min(VersionPrefixLength, text.size())));

    std::vector<Ternary> answers;
    for (const Ads::AdNetwork network : networks) {
        const auto id = ACStringIDs.find(network);
        // A network without an id still takes its place in the result, so answers[i] belongs to
        // networks[i].
        if (applies && id != ACStringIDs.end()) {
            answers.push_back(ToTernary(dottedIds.find(fmt::format(".{}.", id->second)) != std::string::npos));
        } else {
            answers.push_back(Ternary::Undefined);
        }
    }
    return answers;
}

Consent::AppTrackingTransparencyStatus AppTrackingTransparencyStatus() {
    return Consent::AppTrackingTransparencyStatus::Undefined;
}

} // namespace Zandrix::Consent::UserPrivacy
