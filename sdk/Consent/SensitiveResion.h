#pragma once

#include <string>

/// Which privacy rules hold where the device is.
namespace Zandrix::Consent::SensitiveResion {

/// Whether California's rules are observed at all.
inline constexpr bool IsSensitiveToCCPA = false;

bool IsInGDPR();
bool IsInCCPA();
bool IsSensitiveToPrivacy();
/// True where the app-services suite cannot be relied on, so that remote configuration is not fetched.
bool IsSensitiveToGoogle();
bool IsInJapan();

/// The IANA name.
std::string GetTimeZone();

} // namespace Zandrix::Consent::SensitiveResion
