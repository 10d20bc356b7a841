#pragma once

#include "platform/BannerPosition.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };

/// What the mediation service found out while it started.
struct MediationConfiguration {
    enum class Geography { Unknown = 0, Gdpr = 1, Other = 2 };
    enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

    bool isSuccessful = false;
    std::string countryCode;
    Geography geography = Geography::Unknown;
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

/// Something that happened to an ad unit.
struct AdReport {
    enum class Kind {
        Loaded = 0,
        LoadFailed = 1,
        Displayed = 2,
        DisplayFailed = 3,
        Clicked = 4,
        RevenuePaid = 5,
        RewardReceived = 6,
        Hidden = 7,
        Expanded = 8,
        Collapsed = 9,
    };

    struct Impression {
        double revenue = 0; ///< US dollars.
        std::string networkName{};
        std::string placement{};
        std::string precision{};
        std::string formatName{};
    };

    struct Reward {
        std::string label{};
        int amount = 0;
    };

    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId{};
    std::string error{};     ///< With the two failures.
    Impression impression{}; ///< With `RevenuePaid`.
    Reward reward{};         ///< With `RewardReceived`.
};

/// Serves banners, interstitials and rewarded videos from many ad networks. It is called on the main thread, and
/// calls back on any thread.
class AdMediationService {
public:
    using EventParameters = std::map<std::string, std::string>;

    virtual ~AdMediationService() = default;

    virtual void SubscribeInitialized(std::function<void(const MediationConfiguration&)> handler) = 0;
    virtual void SubscribeReports(std::function<void(const AdReport&)> handler) = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts the service, which first asks for the user's consent where the region needs it. An empty list starts
    /// every ad unit.
    virtual void Initialize(const std::vector<std::string>& unitIds) = 0;
    /// Whether it has started with success.
    virtual bool IsInitialized() const = 0;
    virtual MediationConfiguration Configuration() const = 0;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    /// Whether the user has opted out of the sale of their data.
    virtual void SetDoNotSell(bool doNotSell) = 0;
    /// Lets a user who has answered the consent form answer it again. `done` gets the error, if there was one.
    virtual void ShowConsentFlowForExistingUser(std::function<void(std::optional<std::string>)> done) = 0;

    virtual void SetExtraParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetUnitExtraParameter(AdFormat format, const std::string& unitId, const std::string& name,
                                       const std::string& value) = 0;
    /// A value for the unit's ad networks on this device, such as a bid; it is not sent to the service's server.
    virtual void SetUnitLocalParameter(AdFormat format, const std::string& unitId, const std::string& name,
                                       const std::string& value) = 0;

    /// Makes a hidden banner and loads its first ad.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, std::array<float, 4> rgba) = 0;
    virtual void SetBannerAutoRefresh(const std::string& unitId, bool refreshes) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    // Interstitials and rewarded videos.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    virtual void TrackEvent(const std::string& name, const EventParameters& parameters) = 0;

    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void ShowMediationDebugger() = 0;
};

} // namespace Platform
