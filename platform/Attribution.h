/*
 * Lays down the calls through which the game reports to an attribution service; a platform
 * implements them by deriving from the class. `Start` receives a `Configuration`, while events, ad
 * revenue and conversion values go out through calls that return nothing. A source comes back
 * through a `SourceHandler`, either the one in the configuration or the one given to
 * `RequestSource`. Both may run on any thread, so they must guard what they share with the main
 * thread.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform {

/// The service that tells which campaign brought the user. Answers come on any thread.
class Attribution {
public:
    /// Where the install came from, and what it cost.
    struct Source {
        std::string network;
        std::string campaign;
        // Empty means that no cost is known, which differs from a cost of 0.
        std::optional<double> costAmount;
        std::string costCurrency;
    };
    using SourceHandler = std::function<void(std::optional<Source>)>;

    enum class Environment { Sandbox = 0, Production = 1 };
    enum class Verbosity { Info = 0, Suppressed = 1 };

    struct Configuration {
        std::string appToken;
        // A configuration left as it is means production with logs suppressed; a sandbox run has
        // to ask for it.
        Environment environment = Environment::Production;
        Verbosity logLevel = Verbosity::Suppressed;
        int deduplicationIdLimit = 0;
        bool sendsInBackground = false;
        bool includesCostData = false;
        bool opensDeferredDeepLinks = false;
        SourceHandler onSourceChanged;
    };

    struct Event {
        std::string token;
        std::map<std::string, std::string> callbackParameters;
        std::map<std::string, std::string> partnerParameters;
    };

    struct AdRevenue {
        std::string source; ///< The mediation that reported it.
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Configuration& configuration) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetMeasurementConsent(bool granted) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    virtual void RequestDeviceId(std::function<void(std::string)> done) = 0;
    virtual void RequestSource(SourceHandler done) = 0;

    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void UpdateConversionValue(int value, const std::string& coarseValue, bool locksWindow) = 0;
};

} // namespace Platform
