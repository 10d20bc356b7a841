#pragma once

#include "sdk/Ads/AdNetwork.h"
#include "sdk/Common/Ternary.h"
#include "sdk/Consent/ConsentManagementPlatformStatus.h"

#include <string>
#include <vector>

/// Reads the standard values that the consent platform leaves for ad networks.
namespace Zandrix::Consent::UserPrivacy {

std::string TCString();
/// The additional consent: a version, "~", and the ids of the providers that the user accepted, joined by dots.
std::string ACString();
Ternary GdprApplies();

/// One answer for each network; undefined outside the GDPR, and for a network that has no provider id.
std::vector<Ternary> IsConsentedWithACString(const std::vector<Ads::AdNetwork>& networks);

/// Always undefined on Android.
Consent::AppTrackingTransparencyStatus AppTrackingTransparencyStatus();

} // namespace Zandrix::Consent::UserPrivacy
