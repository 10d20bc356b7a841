/*
 * Declares an ad mediation service whose whole state sits in plain members: a configuration, the
 * format and unit pairs that are ready, the banners by unit id, and the subscribers' handlers. The
 * inline queries read those members directly and answer at once, while requests with a delayed
 * outcome have responders of their own. Consent calls funnel into one private helper that is told
 * which form request to make.
 */
#pragma once

#include "engine/core/Ref.h"
#include "platform/AdMediationService.h"
#include "platform/ConsentPlatform.h"
#include "services/Journal.h"
#include "services/Responder.h"

#include <set>

namespace Services {

// A forward declaration is enough here, because the class is named only inside `Engine::Ref`.
class HouseBanner;

/// Fills every ad unit with house ads, and asks for consent through the consent platform. Its journal is
/// "ad-mediation". Its state belongs to the main thread; only its answers and reports come from the worker.
class LocalAdMediation : public Platform::AdMediationService {
public:
    using AdFormat = Platform::AdFormat;

    explicit LocalAdMediation(Platform::Device& device);

    /// A unit that does not fill fails every load.
    void SetFills(const std::string& unitId, bool fills);
    /// Hands a report to the subscribers, on the worker thread.
    void Report(Platform::AdReport report);

    void SubscribeInitialized(std::function<void(const Platform::MediationConfiguration&)> handler) override;
    void SubscribeReports(std::function<void(const Platform::AdReport&)> handler) override;

    void SetSdkKey(const std::string& key) override;
    void Initialize(const std::vector<std::string>& unitIds) override;
    // There is no separate flag to keep in step: a configuration that is not successful reads as
    // not initialized.
    bool IsInitialized() const override { return configuration.isSuccessful; }
    // Returns a copy, so a caller that holds on to it does not see later changes.
    Platform::MediationConfiguration Configuration() const override { return configuration; }

    void SetHasUserConsent(bool hasConsent) override;
    void SetDoNotSell(bool doNotSell) override;
    void ShowConsentFlowForExistingUser(std::function<void(std::optional<std::string>)> done) override;

    void SetExtraParameter(const std::string& name, const std::string& value) override;
    void SetUnitExtraParameter(AdFormat format, const std::string& unitId, const std::string& name,
                               const std::string& value) override;
    void SetUnitLocalParameter(AdFormat format, const std::string& unitId, const std::string& name,
                               const std::string& value) override;

    void CreateBanner(const std::string& unitId, Platform::BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unitId, std::array<float, 4> rgba) override;
    void SetBannerAutoRefresh(const std::string& unitId, bool refreshes) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;

    void Load(AdFormat format, const std::string& unitId) override;
    // The format is part of the key, so a unit that is ready in one format is not thereby ready in
    // another. An unknown unit is simply not ready.
    bool IsReady(AdFormat format, const std::string& unitId) const override { return ready.contains({format, unitId}); }
    void Show(AdFormat format, const std::string& unitId) override;

    void TrackEvent(const std::string& name, const EventParameters& parameters) override;

    void SetVerboseLogging(bool isVerbose) override;
    // Leaves a journal entry and nothing else; no state changes.
    void ShowMediationDebugger() override { journal.Append("showDebugger"); }

    // Each kind of request has its own responder, public so that code holding this class can reach
    // it.
    Responder initialization;
    Responder loads;
    Responder shows;

private:
    using ConsentDone = std::function<void(std::optional<std::string>)>;
    /// One of the consent platform's calls that show its form.
    using FormRequest = void (Platform::ConsentPlatform::*)(Platform::ConsentPlatform::Done);

    // Taking the form call as a member pointer lets a first request and a repeated one share this
    // path: `LoadAndShowFormIfRequired` and `LoadAndShowFormAgain` both fit the signature.
    void AskForConsent(FormRequest showForm, ConsentDone done);
    void ReadConsentStatus();
    void FinishInitialization(bool success);
    void OpenCard(AdFormat format, const std::string& unitId);
    void ReportRevenue(AdFormat format, const std::string& unitId);
    Engine::Ref<HouseBanner> BannerOf(const std::string& unitId) const;
    // The members come in a sorted map, so walking them gives name order, not the order in which
    // the caller listed them.
    void Note(std::string_view call, const std::map<std::string, std::string>& members);

    Platform::Device& device;
    Journal journal;
    std::vector<std::function<void(const Platform::MediationConfiguration&)>> initializedHandlers;
    std::vector<std::function<void(const Platform::AdReport&)>> reportHandlers;
    Platform::MediationConfiguration configuration;
    bool hasUserConsent = false;
    std::set<std::string> unitsWithoutFill;
    // A set keeps no count: a pair inserted twice is still one entry, and one erase removes it.
    std::set<std::pair<AdFormat, std::string>> ready;
    std::map<std::string, Engine::Ref<HouseBanner>> banners;
};

} // namespace Services
