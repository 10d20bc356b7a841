#pragma once

#include "engine/core/data/Fields.h"
#include "sdk/Common/Ternary.h"
#include "sdk/Consent/ConsentManagementPlatformStatus.h"

#include <chrono>
#include <string>

namespace Zandrix::Consent {

/// The stored outcome of the consent flow.
struct ConsentData {
    static void Describe(Engine::Fields<ConsentData>& fields);

    ConsentManagementPlatformStatus GetConsentToConsentManagementPlatform() const {
        return ConsentToConsentManagementPlatform;
    }
    /// A change is dated; `Undefined` clears the date.
    void SetConsentToConsentManagementPlatform(ConsentManagementPlatformStatus status);

    /// The first day of year 1 when there is none.
    std::chrono::local_seconds GetDateOfConsentToConsentManagementPlatform() const;
    void SetDateOfConsentToConsentManagementPlatform(std::chrono::local_seconds date);

    Ternary IsSensitiveRegionForCorvanth = Ternary::Undefined; ///< Found out once.
    Ternary ConsentToCorvanth = Ternary::Undefined;            ///< To the maker's terms and privacy policy.
    ConsentManagementPlatformStatus ConsentToConsentManagementPlatform = ConsentManagementPlatformStatus::Undefined;
    /// In decimal: UTC in 100-nanosecond ticks since year 1, with the top bit set to mark a local time.
    std::string DateOfConsentToConsentManagementPlatformString;
};

} // namespace Zandrix::Consent
