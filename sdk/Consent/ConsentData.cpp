/*
 * Converts the date of the platform's consent between local time and the stored text, and decides
 * when a status change gets a new date. Writing subtracts the device's UTC offset and sets the top
 * bit; reading clears that bit and adds the present offset, so a date follows the device into
 * another time zone.
 */
#include "sdk/Consent/ConsentData.h"

#include "engine/core/App.h"
#include "sdk/Common/DateText.h"
#include "sdk/Storages/TextValue.h"

#include <cstdint>
#include <limits>

namespace Zandrix::Consent {

namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr local_seconds LatestDate = local_days{year{9999} / December / 31};
constexpr std::int64_t LocalTimeMark = std::numeric_limits<std::int64_t>::min();

minutes UtcOffset() {
    return Engine::CurrentDevice().Info().utcOffset;
}

} // namespace

void ConsentData::Describe(Engine::Fields<ConsentData>& fields) {
    fields.Add("IsSensitiveRegionForCorvanth", &ConsentData::IsSensitiveRegionForCorvanth)
        .Add("ConsentToCorvanth", &ConsentData::ConsentToCorvanth)
        .Add("ConsentToConsentManagementPlatform", &ConsentData::ConsentToConsentManagementPlatform)
        .Add("DateOfConsentToConsentManagementPlatformString",
             &ConsentData::DateOfConsentToConsentManagementPlatformString);
}

// Setting the same status again keeps the old date, so the age of an answer counts from when it
// was given.
void ConsentData::SetConsentToConsentManagementPlatform(ConsentManagementPlatformStatus status) {
    if (status == ConsentManagementPlatformStatus::Undefined) {
        DateOfConsentToConsentManagementPlatformString.clear();
    } else if (status != ConsentToConsentManagementPlatform) {
        SetDateOfConsentToConsentManagementPlatform(DateText::Now());
    }
    ConsentToConsentManagementPlatform = status;
}

local_seconds ConsentData::GetDateOfConsentToConsentManagementPlatform() const {
    const auto stored = Storages::FromText<std::int64_t>(DateOfConsentToConsentManagementPlatformString);
    if (!stored) {
        return DateText::Lowest;
    }
    const local_seconds date = DateText::Lowest + floor<seconds>(Ticks(*stored & ~LocalTimeMark)) + UtcOffset();
    // The 63 bits left can reach some 29,000 years, far past the last date accepted here; such a
    // value reads as no date.
    return date <= LatestDate ? date : DateText::Lowest;
}

// With an offset of 60 minutes, 01:00 on the first day of year 1 is tick 0, stored as
// "-9223372036854775808": the top bit makes the number negative.
void ConsentData::SetDateOfConsentToConsentManagementPlatform(local_seconds date) {
    const Ticks ticks = date - UtcOffset() - DateText::Lowest;
    DateOfConsentToConsentManagementPlatformString = Storages::ToText(ticks.count() | LocalTimeMark);
}

} // namespace Zandrix::Consent
