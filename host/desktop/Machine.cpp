/*
 * Asks Linux and SDL for the locale, time zone, save directory and network, and opens links. A
 * locale or zone that cannot be read leaves DeviceInfo's defaults, whereas a missing save
 * directory or a refused link throws, for DesktopHost to log.
 */
#include "host/desktop/Machine.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace Host::Machine {

namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

constexpr std::array LinkSchemes{"https://", "http://", "market://"};

void ReadLocale(Platform::DeviceInfo& info) {
    // SDL hands over the user's languages in order of preference as one allocation; the first is
    // used, and a single SDL_free releases them.
    const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    // "C" and "POSIX" name no language.
    if (preferred && preferred->language && std::islower(static_cast<unsigned char>(*preferred->language))) {
        info.language = preferred->language;
        if (preferred->country) {
            info.region = preferred->country;
        }
    }
}

void ReadTimeZone(Platform::DeviceInfo& info) {
    const std::time_t now = std::time(nullptr);
    if (std::tm local{}; localtime_r(&now, &local)) {
        // tm_gmtoff counts seconds east of UTC, daylight saving included: 19800 becomes 330
        // minutes.
        info.utcOffset = std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
    }

    std::error_code noLink;
    const char* chosen = std::getenv("TZ");
    // TZ goes before the system's setting. If the link cannot be read, the path is empty and
    // timeZone is left as it was.
    std::string zone = chosen ? chosen : std::filesystem::read_symlink("/etc/localtime", noLink).string();
    for (const std::string_view lead : {":", "zoneinfo/"}) {
        // Cuts up to the end of a lead: ":Europe/Paris" and "/usr/share/zoneinfo/Europe/Paris"
        // both become "Europe/Paris".
        if (const std::size_t at = zone.find(lead); at != std::string::npos) {
            zone.erase(0, at + lead.size());
        }
    }
    if (!zone.empty()) {
        info.timeZone = zone;
    }
}

} // namespace

Platform::DeviceInfo Describe(Platform::Flavour flavour) {
    Platform::DeviceInfo info;
    info.flavour = flavour;
    ReadLocale(info);
    ReadTimeZone(info);
    return info;
}

std::filesystem::path MakeDataDirectory() {
    const SdlOwned<char> path(SDL_GetPrefPath("", "hoist-away"), SDL_free);
    if (!path) {
        throw std::runtime_error(fmt::format("there is no place to keep saved games ({})", SDL_GetError()));
    }
    return path.get();
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // Failing to list the interfaces is no proof of being offline, so it counts as online.
        return true;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* one = first; one; one = one->ifa_next) {
        if ((one->ifa_flags & IFF_RUNNING) != 0 && (one->ifa_flags & IFF_LOOPBACK) == 0) {
            return true;
        }
    }
    return false;
}

void OpenLink(const std::string& url) {
    if (std::ranges::none_of(LinkSchemes, [&url](const char* scheme) { return url.starts_with(scheme); })) {
        throw std::runtime_error(fmt::format(R"("{}" is not a web or store link)", url));
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        throw std::runtime_error(fmt::format(R"("{}" could not be opened: {})", url, SDL_GetError()));
    }
}

} // namespace Host::Machine
