#pragma once

#include "platform/EventValue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The social network's app-events service.
class Social {
public:
    /// How the app is registered with the service.
    struct Settings {
        std::vector<std::string> appIds;
        std::string clientToken;
    };

    /// Where the user lives, in the service's codes; 0 lets the service find out.
    struct Location {
        int country = 0;
        int state = 0;
    };

    virtual ~Social() = default;

    virtual Settings AppSettings() const = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options,
                                          std::optional<Location> location) = 0;

    virtual bool IsInitialized() const = 0;
    /// `done` comes on any thread, and never when the service cannot start.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

} // namespace Platform
