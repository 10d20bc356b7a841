#pragma once

#include "platform/DeviceInfo.h"

#include <filesystem>
#include <string>

/// What the operating system knows and does, apart from the window and the sound.
namespace Host::Machine {

/// An Android device with the user's language, region and time zone.
Platform::DeviceInfo Describe(Platform::Flavour flavour);

/// "hoist-away" in the XDG data directory, made if need be. Throws `std::runtime_error` when it cannot be.
std::filesystem::path MakeDataDirectory();

/// Whether any network but the loopback is up.
bool HasNetwork();

/// Hands a web or store link to the user's browser, as one argument and never through a shell.
/// Throws `std::runtime_error` for any other kind of link, or when there is nothing to open it with.
void OpenLink(const std::string& url);

} // namespace Host::Machine
