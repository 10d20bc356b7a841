#pragma once

#include "platform/AppServices.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Values that can be changed without a new build. A fetched value is read only once it has been activated.
/// Answers come on any thread.
class RemoteConfiguration {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfiguration() = default;

    /// An earlier fetch younger than `cacheExpiration` serves in place of a new one.
    virtual void Fetch(std::chrono::milliseconds cacheExpiration, std::function<void(TaskStatus)> done) = 0;
    virtual void Activate(std::function<void(TaskStatus)> done) = 0;
    /// What `Find` answers for keys that have no activated value.
    virtual void SetDefaults(const Values& defaults) = 0;

    /// Every value is a text, whatever it stands for.
    virtual std::optional<std::string> Find(std::string_view key) const = 0;
};

} // namespace Platform
