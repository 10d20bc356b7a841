#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// One loaded app-open ad, which can be shown once. It is called on the main thread, and calls back on any thread.
class AppOpenAd {
public:
    enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

    struct Value {
        std::int64_t micros = 0; ///< Millionths of the currency's unit.
        std::string currencyCode{};
        Precision precision = Precision::Unknown;
    };

    struct Callbacks {
        std::function<void()> opened{};
        std::function<void()> clicked{};
        std::function<void(const Value&)> paid{};
        std::function<void()> closed{};
        std::function<void(const std::optional<std::string>& error)> failed{};
    };

    virtual ~AppOpenAd() = default;

    /// The ad network that filled the request, and its name for the placement.
    virtual std::string SourceName() const = 0;
    virtual std::string SourceInstanceName() const = 0;

    /// Replaces the callbacks set before.
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

/// Serves the ads shown when the app returns to the foreground.
class AppOpenAdService {
public:
    /// Called on any thread. A failure may come with neither an ad nor an error.
    using Loaded = std::function<void(const std::shared_ptr<AppOpenAd>& ad, const std::optional<std::string>& error)>;

    virtual ~AppOpenAdService() = default;

    virtual void Load(const std::string& unitId, Loaded done) = 0;
};

} // namespace Platform
