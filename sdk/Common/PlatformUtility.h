#pragma once

#include "platform/DeviceInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrix {

/// The numbers of a dotted version. They compare part by part, and a missing part is less than 0.
using Version = std::vector<int>;

/// Nothing unless the whole text is numbers joined by dots.
std::optional<Version> ParseVersion(std::string_view text);

namespace PlatformUtility {

Platform::Os GetApplicationPlatform();
bool IsTargetPlatform(Platform::Os platform);
bool IsDevelopmentBuild();

/// The Android version, with at least two parts. Throws `FormatError` when the device's text names none.
Version GetOSVersion();
bool IsSameVersionOrHigher(Platform::Os platform, std::string_view versionText);

/// The store or tool that installed the app; empty when there is none.
std::string GetInstallerPackageName();

/// Has the system log every use of the network on the main thread.
void ActivateNativeDebugger();

} // namespace PlatformUtility

} // namespace Zandrix
