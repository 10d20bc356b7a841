#pragma once

#include <functional>
#include <string>

namespace Platform {

struct AdvertisingId {
    std::string id{}; ///< Empty after an error.
    bool isTrackingEnabled = false;
    std::string error{};
};

/// Tells the identifier that the operating system gives to advertisers.
class AdvertisingIdService {
public:
    virtual ~AdvertisingIdService() = default;

    /// `done` is called on any thread.
    virtual void Request(std::function<void(const AdvertisingId&)> done) = 0;
};

} // namespace Platform
