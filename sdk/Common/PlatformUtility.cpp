/*
 * Answers questions about the device, the build and the app's installer from what the platform
 * layer reports. Versions are turned into lists of numbers, so that they compare by value and not
 * as text. A version check runs through GetOSVersion() and ReadOSVersion(), which throw
 * FormatError on unreadable text; IsSameVersionOrHigher() catches that and answers false.
 */
#include "sdk/Common/PlatformUtility.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "platform/AppEnvironment.h"
#include "sdk/Common/UnitTimeSpan.h"
#include "sdk/Storages/TextValue.h"

namespace Zandrix {

namespace {

/// "13" is read as "13.0". Throws `FormatError` with `complaint` when the text is no version.
Version ReadOSVersion(std::string_view text, const std::string& complaint) {
    std::optional<Version> version = ParseVersion(text);
    if (!version) {
        throw FormatError(complaint);
    }
    // Without the second part, a device that reports "13" would count as older than a required
    // "13.0", because {13} is less than {13, 0}.
    if (version->size() == 1) {
        version->push_back(0);
    }
    return *version;
}

} // namespace

std::optional<Version> ParseVersion(std::string_view text) {
    Version version;
    for (const std::string_view part : Storages::Split(text, '.')) {
        const auto number = Storages::FromText<int>(part);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        // Numbers make 1.10 newer than 1.9; as text it would be older.
        version.push_back(*number);
    }
    return version;
}

Platform::Os PlatformUtility::GetApplicationPlatform() {
    return Engine::CurrentDevice().Info().os;
}

bool PlatformUtility::IsTargetPlatform(Platform::Os platform) {
    return GetApplicationPlatform() == platform;
}

bool PlatformUtility::IsDevelopmentBuild() {
    return Engine::CurrentDevice().Info().flavour == Platform::Flavour::Development;
}

Version PlatformUtility::GetOSVersion() {
    constexpr std::string_view Marker = "Android OS ";
    const std::string_view osText = Engine::CurrentDevice().Info().osText;
    const std::size_t marker = osText.find(Marker);
    std::string_view number = marker != osText.npos ? osText.substr(marker + Marker.size()) : "";
    // Cuts at the first character that is neither digit nor dot: "Android OS 11 / API-30" leaves
    // "11", which ReadOSVersion() makes {11, 0}.
    number = number.substr(0, number.find_first_not_of(".0123456789"));
    // Drops trailing dots, so "12." becomes "12". If nothing but dots is left, npos + 1 wraps to 0
    // and the text becomes empty.
    number = number.substr(0, number.find_last_not_of('.') + 1);
    return ReadOSVersion(number, fmt::format("Cannot extract OS version from string: {}", osText));
}

bool PlatformUtility::IsSameVersionOrHigher(Platform::Os platform, std::string_view versionText) {
    try {
        // The platform is tested first, so the OS text is not parsed on another platform, where it
        // need not hold the Android marker.
        return IsTargetPlatform(platform) &&
               GetOSVersion() >= ReadOSVersion(versionText, fmt::format("\"{}\" is no version", versionText));
    } catch (const FormatError& error) {
        Engine::Log::Error("{}", error.what());
        return false;
    }
}

std::string PlatformUtility::GetInstallerPackageName() {
    const auto& environment = Engine::Service<Platform::AppEnvironment>();
    // The second branch also serves when the version cannot be read, since the check then gives
    // false.
    return IsSameVersionOrHigher(Platform::Os::Android, "11") ? environment.InitiatingPackageName()
                                                              : environment.InstallerPackageName();
}

void PlatformUtility::ActivateNativeDebugger() {
    auto& environment = Engine::Service<Platform::AppEnvironment>();
    environment.LogNetworkUseOnMainThread();
    Engine::Log::Info("PlatformUtility.ActivateNativeDebugger: NetworkSecurityPolicy.isCleartextTrafficPermitted: {}",
                      Storages::ToText(environment.IsCleartextTrafficPermitted()));
}

} // namespace Zandrix
