#pragma once

namespace Zandrix::Consent {

/// What the consent platform has settled for this user.
enum class ConsentManagementPlatformStatus { Undefined = 0, NotRequired = 1, Obtained = 2 };

/// The user's answer to the tracking permission, which Android does not ask for.
enum class AppTrackingTransparencyStatus {
    Undefined = -1,
    NotDetermined = 0,
    Authorized = 1,
    Denied = 2,
    Restricted = 3
};

} // namespace Zandrix::Consent
