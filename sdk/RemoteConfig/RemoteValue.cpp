/*
 * Turns the text that the remote configuration service holds for a key into typed values. Each
 * overload of ReadRemoteValue looks the key up anew; those for bool, whole number and double share
 * one template and differ in the parser they pass. The value handed in doubles as the fallback, so
 * it must be set beforehand. Narrowed comes after such a read, when the caller wants a smaller
 * type.
 */
#include "sdk/RemoteConfig/RemoteValue.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "platform/RemoteConfiguration.h"
#include "sdk/Storages/TextValue.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Zandrix::RemoteConfig {

namespace {

template <class T, class Parse>
void Read(std::string_view key, T& value, std::string_view kind, Parse parse) {
    const std::optional<std::string> text = Engine::Service<Platform::RemoteConfiguration>().Find(key);
    if (!text) {
        return;
    }
    if (const std::optional<T> parsed = parse(*text)) {
        value = *parsed;
    } else {
        // The value is still the caller's own here, so the message shows what will really be used.
        Engine::Log::Warning("RemoteConfigManager: \"{}\" must be {}, not \"{}\"; using {}.", key, kind, *text, value);
    }
}

template <class T>
T NarrowedOrFallback(std::string_view key, auto value, bool fits, std::string_view kind, T fallback) {
    // The check comes before the cast, since casting a double beyond the float range is undefined.
    if (!fits) {
        Engine::Log::Warning("RemoteConfigManager: \"{}\" is {}, beyond the range of {}; using {}.", key, value, kind,
                             fallback);
        return fallback;
    }
    return static_cast<T>(value);
}

} // namespace

void ReadRemoteValue(std::string_view key, bool& value) {
    Read(key, value, "true or false", [](std::string_view text) {
        // The digits are matched first; other text is left to the common parser.
        return text == "1" || text == "0" ? std::optional(text == "1") : Storages::FromText<bool>(text);
    });
}

void ReadRemoteValue(std::string_view key, std::int64_t& value) {
    Read(key, value, "a whole number", Storages::FromText<std::int64_t>);
}

void ReadRemoteValue(std::string_view key, double& value) {
    Read(key, value, "a number", [](std::string_view text) {
        const std::optional<double> number = Storages::FromText<double>(text);
        return number && std::isfinite(*number) ? number : std::nullopt;
    });
}

void ReadRemoteValue(std::string_view key, std::string& value) {
    value = Engine::Service<Platform::RemoteConfiguration>().Find(key).value_or(value);
}

int Narrowed(std::string_view key, std::int64_t value, int fallback) {
    // With a 32-bit int, 3000000000 does not fit and gives the fallback.
    return NarrowedOrFallback(key, value, std::in_range<int>(value), "an int", fallback);
}

// Infinity and NaN pass, as a float can hold both; 1e39 does not, being above about 3.4e38.
float Narrowed(std::string_view key, double value, float fallback) {
    // A double past the largest float would become infinite.
    const bool fits = !std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max();
    return NarrowedOrFallback(key, value, fits, "a float", fallback);
}

} // namespace Zandrix::RemoteConfig
