/*
 * Plays the part of an ad mediation service with house ads. A load that succeeds puts the format
 * and unit into `ready`, and a show takes them out again, so one load is good for one showing.
 * Initialization, loads and shows each have their own responder, so each can be made to fail or
 * stall alone, and their answers are taken up on the main thread. What happened goes back to the
 * game as reports on the worker thread. Initialization may first pass through the consent
 * platform, and loads answered before the service has started fail.
 */
#include "services/ads/LocalAdMediation.h"

#include "engine/core/App.h"
#include "engine/core/OnMainThread.h"
#include "platform/ConsentPlatform.h"
#include "services/ads/HouseAdCard.h"
#include "services/ads/HouseBanner.h"

namespace Services {

namespace {

using Engine::OnMainThread;
using Platform::AdFormat;
using Platform::AdReport;
using Platform::ConsentPlatform;
using Kind = AdReport::Kind;

/// House ads earn nothing, but they report plausible amounts so that the accounting has work to do.
AdReport::Impression ImpressionOf(AdFormat format) {
    // The amounts are dollars for a single showing: 0.0002, 0.008 and 0.015 come to 0.20, 8 and 15
    // dollars for a thousand.
    const auto paying = [](double dollars, const char* formatName) {
        return AdReport::Impression{dollars, "House", "", "estimated", formatName};
    };
    switch (format) {
    case AdFormat::Banner:
        return paying(0.0002, "BANNER");
    case AdFormat::Interstitial:
        return paying(0.008, "INTER");
    case AdFormat::Rewarded:
        return paying(0.015, "REWARDED");
    }
    return {};
}

std::string NameOf(AdFormat format) {
    return std::string(Engine::EnumName(format));
}

} // namespace

LocalAdMediation::LocalAdMediation(Platform::Device& device)
    : initialization(device), loads(device), shows(device), device(device), journal(device, "ad-mediation") {}

// Looked up when a load is answered, so a change also affects loads under way. An ad that is ready
// already can still be shown.
void LocalAdMediation::SetFills(const std::string& unitId, bool fills) {
    if (fills) {
        unitsWithoutFill.erase(unitId);
    } else {
        unitsWithoutFill.insert(unitId);
    }
}

void LocalAdMediation::Report(AdReport report) {
    // The handlers are copied here, so the worker thread does not read the member while a
    // subscription changes it. A handler that subscribes later does not get this report.
    device.RunInBackground({}, [handlers = reportHandlers, report = std::move(report)] {
        for (const auto& handler : handlers) {
            handler(report);
        }
    });
}

void LocalAdMediation::SubscribeInitialized(std::function<void(const Platform::MediationConfiguration&)> handler) {
    initializedHandlers.push_back(std::move(handler));
}

void LocalAdMediation::SubscribeReports(std::function<void(const AdReport&)> handler) {
    reportHandlers.push_back(std::move(handler));
}

void LocalAdMediation::SetSdkKey(const std::string& /*key*/) {
    // Notes the call alone, which keeps the key out of the journal.
    journal.Append("setSdkKey");
}

void LocalAdMediation::Initialize(const std::vector<std::string>& unitIds) {
    journal.Append("initialize", [&](const Engine::Writer& entry) { entry.Member("units").Set(unitIds); });
    initialization.Answer(OnMainThread([this](bool succeeds) {
        // A failure ends the matter at once, and so does consent the game has already set.
        // Otherwise the consent platform is asked first, and an error from it makes the
        // initialization unsuccessful.
        if (!succeeds || hasUserConsent) {
            FinishInitialization(succeeds);
        } else {
            AskForConsent(&ConsentPlatform::LoadAndShowFormIfRequired,
                          [this](const std::optional<std::string>& error) { FinishInitialization(!error); });
        }
    }));
}

void LocalAdMediation::FinishInitialization(bool success) {
    configuration.isSuccessful = success;
    configuration.countryCode = device.Info().region;
    // Must come before the configuration is copied for the handlers, or they would get the old
    // geography and dialog state.
    ReadConsentStatus();
    device.RunInBackground({}, [handlers = initializedHandlers, result = configuration] {
        for (const auto& handler : handlers) {
            handler(result);
        }
    });
}

/// Calls `done` on the main thread.
void LocalAdMediation::AskForConsent(FormRequest showForm, ConsentDone done) {
    // Two steps in a row: the consent information is updated, and only if that went well is the
    // form shown, by whichever method `showForm` points to. An error in the first step goes
    // straight to `done`. The lambda owns `done`, because it runs after this method has returned.
    const auto updated = [showForm, done = std::move(done)](const std::optional<std::string>& error) {
        if (error) {
            done(error);
        } else {
            (Engine::Service<ConsentPlatform>().*showForm)(OnMainThread(done));
        }
    };
    Engine::Service<ConsentPlatform>().UpdateInformation(false, OnMainThread(updated));
}

void LocalAdMediation::ReadConsentStatus() {
    using Geography = Platform::MediationConfiguration::Geography;
    using DialogState = Platform::MediationConfiguration::ConsentDialogState;
    const ConsentPlatform::Status status = Engine::Service<ConsentPlatform>().CurrentStatus();
    // An unknown status leaves the configuration as it was. Of the others, only NotRequired means
    // that the rules do not apply; a status that tells of consent already given would still count
    // as Gdpr.
    if (status != ConsentPlatform::Status::Unknown) {
        const bool applies = status != ConsentPlatform::Status::NotRequired;
        configuration.geography = applies ? Geography::Gdpr : Geography::Other;
        configuration.consentDialogState = applies ? DialogState::Applies : DialogState::DoesNotApply;
    }
}

void LocalAdMediation::ShowConsentFlowForExistingUser(ConsentDone done) {
    journal.Append("showConsentFlow");
    AskForConsent(&ConsentPlatform::LoadAndShowFormAgain,
                  [this, done = std::move(done)](const std::optional<std::string>& error) {
                      // Read whether or not there was an error, and before `done` is sent off, so
                      // that the configuration is up to date by then. This runs on the main
                      // thread, `done` itself on the worker thread.
                      ReadConsentStatus();
                      device.RunInBackground({}, [done, error] { done(error); });
                  });
}

void LocalAdMediation::SetHasUserConsent(bool hasConsent) {
    // `Initialize` reads this when its answer arrives, so consent set in the meantime still spares
    // the player the form.
    hasUserConsent = hasConsent;
    journal.Append("setHasUserConsent", [&](const Engine::Writer& entry) { entry.Member("value").Set(hasConsent); });
}

void LocalAdMediation::SetDoNotSell(bool doNotSell) {
    journal.Append("setDoNotSell", [&](const Engine::Writer& entry) { entry.Member("value").Set(doNotSell); });
}

void LocalAdMediation::SetVerboseLogging(bool isVerbose) {
    journal.Append("setVerboseLogging", [&](const Engine::Writer& entry) { entry.Member("value").Set(isVerbose); });
}

void LocalAdMediation::SetExtraParameter(const std::string& name, const std::string& value) {
    Note("setExtraParameter", {{"name", name}, {"value", value}});
}

void LocalAdMediation::SetUnitExtraParameter(AdFormat format, const std::string& unitId, const std::string& name,
                                             const std::string& value) {
    Note("setUnitExtraParameter", {{"format", NameOf(format)}, {"unit", unitId}, {"name", name}, {"value", value}});
}

void LocalAdMediation::SetUnitLocalParameter(AdFormat format, const std::string& unitId, const std::string& name,
                                             const std::string& value) {
    Note("setUnitLocalParameter", {{"format", NameOf(format)}, {"unit", unitId}, {"name", name}, {"value", value}});
}

void LocalAdMediation::TrackEvent(const std::string& name, const EventParameters& parameters) {
    journal.Append("trackEvent", [&](const Engine::Writer& entry) {
        entry.Member("name").Set(name);
        entry.Member("parameters").Set(parameters);
    });
}

void LocalAdMediation::CreateBanner(const std::string& unitId, Platform::BannerPosition position) {
    // For a new unit this adds an empty reference, filled below. A further call for a unit whose
    // banner exists moves that banner and loads again, without making a second one.
    Engine::Ref<HouseBanner>& banner = banners[unitId];
    if (!banner) {
        banner = HouseBanner::Create();
        // Holds its own copy of `unitId`, since the parameter is gone by the time of a click.
        banner->onClicked = [this, unitId] { Report({Kind::Clicked, AdFormat::Banner, unitId}); };
    }
    banner->Place(position);
    // The banner stays hidden through the load; `ShowBanner` makes it visible.
    Load(AdFormat::Banner, unitId);
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& unitId, std::array<float, 4> rgba) {
    if (const auto banner = BannerOf(unitId)) {
        banner->SetBackgroundColor({rgba[0], rgba[1], rgba[2], rgba[3]});
    }
}

void LocalAdMediation::SetBannerAutoRefresh(const std::string& unitId, bool refreshes) {
    if (const auto banner = BannerOf(unitId)) {
        const auto refresh = [this, unitId] { Load(AdFormat::Banner, unitId); };
        // When due, the banner only asks for a load. The new ad appears once `ShowBanner` is
        // called after that load has succeeded. Clearing the handler stops the requests but leaves
        // the banner as it is.
        banner->onDue = refreshes ? std::function<void()>(refresh) : nullptr;
    }
}

void LocalAdMediation::ShowBanner(const std::string& unitId) {
    const auto banner = BannerOf(unitId);
    if (!banner) {
        return;
    }
    // Only a fresh load changes the ad and earns revenue. After load, show, hide and show again,
    // there is one "show" entry and one revenue report; the second show just makes the banner
    // visible.
    if (ready.erase({AdFormat::Banner, unitId}) > 0) {
        banner->ShowNextAd();
        Note("show", {{"format", NameOf(AdFormat::Banner)}, {"unit", unitId}});
        ReportRevenue(AdFormat::Banner, unitId);
    }
    banner->Owner().SetActive(true);
}

void LocalAdMediation::HideBanner(const std::string& unitId) {
    if (const auto banner = BannerOf(unitId)) {
        banner->Owner().SetActive(false);
    }
}

void LocalAdMediation::DestroyBanner(const std::string& unitId) {
    if (const auto banner = BannerOf(unitId)) {
        // The entry stays in `banners`, so callers must test the reference itself, not whether the
        // unit is listed.
        Engine::Destroy(Engine::Ref<Engine::SceneObject>(banner->Owner()));
    }
}

Engine::Ref<HouseBanner> LocalAdMediation::BannerOf(const std::string& unitId) const {
    const auto found = banners.find(unitId);
    // A unit without a banner gives a null reference, which the banner methods above take as
    // nothing to do.
    return found != banners.end() ? found->second : nullptr;
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    Note("load", {{"format", NameOf(format)}, {"unit", unitId}});
    loads.Answer(OnMainThread([this, format, unitId](bool succeeds) {
        // A banner may go away while its load is under way; the answer is then dropped without a
        // report. The same holds for a banner unit that was never created.
        if (format == AdFormat::Banner && !BannerOf(unitId)) {
            return;
        }
        // Tested when the answer comes, not when the load is asked for, so a load made during
        // initialization can still succeed. This reason takes precedence over a missing fill.
        if (!IsInitialized()) {
            Report({Kind::LoadFailed, format, unitId, "The service has not started."});
        } else if (!succeeds || unitId.empty() || unitsWithoutFill.contains(unitId)) {
            Report({Kind::LoadFailed, format, unitId, "No fill."});
        } else {
            // Entered before the report goes out, so that a handler which shows the ad at once
            // finds it ready. Two loads in a row still allow only one showing.
            ready.insert({format, unitId});
            Report({Kind::Loaded, format, unitId});
        }
    }));
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId) {
    Note("show", {{"format", NameOf(format)}, {"unit", unitId}});
    // Taken out now rather than with the answer: a second `Show` made in the meantime fails with
    // "No ad is loaded." A show that fails uses up the ad too, and a new load is needed.
    const bool wasReady = ready.erase({format, unitId}) > 0;
    shows.Answer(OnMainThread([this, format, unitId, wasReady](bool succeeds) {
        if (wasReady && succeeds) {
            OpenCard(format, unitId);
        } else {
            Report({Kind::DisplayFailed, format, unitId, wasReady ? "The ad cannot be played." : "No ad is loaded."});
        }
    }));
}

void LocalAdMediation::OpenCard(AdFormat format, const std::string& unitId) {
    HouseAdCard::Callbacks callbacks;
    callbacks.clicked = [=, this] { Report({Kind::Clicked, format, unitId}); };
    // A rewarded card closed early reports Hidden with no RewardReceived before it.
    callbacks.closed = [=, this] { Report({Kind::Hidden, format, unitId}); };
    if (format == AdFormat::Rewarded) {
        // Setting this callback is what makes the card a rewarded one: it selects
        // `rewardedSeconds` and allows closing before the end.
        callbacks.rewarded = [=, this] {
            Report({.kind = Kind::RewardReceived, .format = format, .unitId = unitId, .reward = {"reward", 1}});
        };
    }
    // When another card is open, this show ends in DisplayFailed, with neither Displayed nor
    // revenue reported.
    if (const auto error = HouseAdCard::Open(std::move(callbacks))) {
        Report({Kind::DisplayFailed, format, unitId, *error});
        return;
    }
    Report({Kind::Displayed, format, unitId});
    ReportRevenue(format, unitId);
}

void LocalAdMediation::ReportRevenue(AdFormat format, const std::string& unitId) {
    Report({.kind = Kind::RevenuePaid, .format = format, .unitId = unitId, .impression = ImpressionOf(format)});
}

// The map sorts the members by name, whatever order the caller lists them in: a
// "setUnitExtraParameter" entry has format, name, unit, value.
void LocalAdMediation::Note(std::string_view call, const std::map<std::string, std::string>& members) {
    journal.Append(call, [&](const Engine::Writer& entry) {
        for (const auto& [name, value] : members) {
            entry.Member(name).Set(value);
        }
    });
}

} // namespace Services
