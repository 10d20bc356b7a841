/*
 * Answers questions about the device's region by searching constant tables for its region code.
 * Codes are compared exactly, so an empty or lower-case region is in none of the tables. The check
 * for California also needs the time zone, because the region code "US" names no state.
 */
#include "sdk/Consent/SensitiveResion.h"

#include "engine/core/App.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace Zandrix::Consent::SensitiveResion {

namespace {

constexpr auto GDPRRegions = std::to_array<std::string_view>({
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
    "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "GF", "GP", "MQ", "ME", "YT", "RE",
    "MF", "GI", "AX", "PM", "GL", "BL", "SX", "AW", "CW", "WF", "PF", "NC", "TF", "AI", "BM", "IO", "VG",
    "KY", "FK", "MS", "PN", "SH", "GS", "TC", "AD", "LI", "MC", "SM", "VA", "JE", "GG", "NO", "IS", "CH",
});
constexpr auto CCPATimeZones = std::to_array<std::string_view>({"America/Los_Angeles", "US/Pacific"});
constexpr auto GoogleSensitiveRegions = std::to_array<std::string_view>({"CN"});
constexpr auto Japan = std::to_array<std::string_view>({"JP"});

bool Holds(std::span<const std::string_view> table, std::string_view entry) {
    return std::ranges::find(table, entry) != table.end();
}

const std::string& Region() {
    return Engine::CurrentDevice().Info().region;
}

} // namespace

bool IsInGDPR() {
    return Holds(GDPRRegions, Region());
}

bool IsInCCPA() {
    // While the constant is false, this ends before region or time zone is read, and
    // IsSensitiveToPrivacy comes down to IsInGDPR. Were it true, "US" with "America/Los_Angeles"
    // would count and "US" with "America/New_York" would not.
    return IsSensitiveToCCPA && Region() == "US" && Holds(CCPATimeZones, GetTimeZone());
}

bool IsSensitiveToPrivacy() {
    return IsInGDPR() || IsInCCPA();
}

bool IsSensitiveToGoogle() {
    return Holds(GoogleSensitiveRegions, Region());
}

bool IsInJapan() {
    return Holds(Japan, Region());
}

std::string GetTimeZone() {
    return Engine::CurrentDevice().Info().timeZone;
}

} // namespace Zandrix::Consent::SensitiveResion
