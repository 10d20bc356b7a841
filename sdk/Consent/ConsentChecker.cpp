/*
 * Keeps the ad networks' consent answers in the preferences as plain integers, each under its
 * checker's own key. The Applovin checker also passes the answer on to the mediation service and
 * learns from that service whether consent is needed at all. Ironsource's checker just stores its
 * answer, and Mopub's relies on the defaults of the base class.
 */
#include "sdk/Consent/ConsentChecker.h"

#include "engine/core/App.h"
#include "engine/core/OnMainThread.h"
#include "engine/core/Preferences.h"
#include "platform/AdMediationService.h"
#include "sdk/Ads/AdManager.h"

namespace Zandrix::Consent {

namespace {

using Engine::Preferences;
using Status = ConsentChecker::Status;

// A key without a value reads as Unknown, which counts as lacking consent.
Status LoadConsent(std::string_view key) {
    return static_cast<Status>(Preferences::Instance().GetInt(key, static_cast<int>(Status::Unknown)));
}

void SaveConsent(std::string_view key, Status status) {
    Preferences::Instance().SetInt(key, static_cast<int>(status));
    Preferences::Instance().Save();
}

} // namespace

// An undefined sensitivity gives true whatever the consent. With True, Denied and Unknown give
// true, while Consented gives false; with False the consent does not matter.
bool ConsentChecker::ShouldShowIndicator() const {
    const Ternary sensitivity = GetSensitivity();
    const bool lacksConsent = GetConsent() == Status::Denied || GetConsent() == Status::Unknown;
    return IsUndefined(sensitivity) || (IsTrue(sensitivity) && lacksConsent);
}

ApplovinConsentChecker& ApplovinConsentChecker::Instance() {
    return Engine::AppLocal<ApplovinConsentChecker>();
}

void ApplovinConsentChecker::Init(float /*timeout*/, StatusHandler inited) {
    using DialogState = Platform::MediationConfiguration::ConsentDialogState;
    // The handler is subscribed before the mediation is started below, so that it is in place when
    // the initialization is reported.
    Engine::Service<Platform::AdMediationService>().SubscribeInitialized(
        Engine::OnMainThread([this, inited = std::move(inited)](const Platform::MediationConfiguration& configuration) {
            const bool applies = configuration.consentDialogState == DialogState::Applies;
            // An unknown dialog state leaves the sensitivity stored by an earlier run as it was.
            if (configuration.consentDialogState != DialogState::Unknown) {
                Preferences::Instance().SetInt(SensitivityKey, static_cast<int>(ToTernary(applies)));
            }
            inited(applies ? GetConsent() : Status::Insensitive);
        }));
    // Needs no handler of its own, as `inited` is called from the subscription above.
    Ads::AdManager::Instance().InitAdMediation({});
}

void ApplovinConsentChecker::SetConsentedAll() {
    auto& mediation = Engine::Service<Platform::AdMediationService>();
    mediation.SetHasUserConsent(true);
    mediation.SetDoNotSell(false);
    SaveConsent(ConsentKey, Status::Consented);
}

// Sets both flags to the opposite of what SetConsentedAll sets, so a later answer fully replaces
// an earlier one.
void ApplovinConsentChecker::SetRefusedAll() {
    auto& mediation = Engine::Service<Platform::AdMediationService>();
    mediation.SetHasUserConsent(false);
    mediation.SetDoNotSell(true);
    SaveConsent(ConsentKey, Status::Denied);
}

void ApplovinConsentChecker::Reset() {
    Preferences::Instance().Delete(ConsentKey);
    Preferences::Instance().Delete(SensitivityKey);
}

Ternary ApplovinConsentChecker::GetSensitivity() const {
    return static_cast<Ternary>(Preferences::Instance().GetInt(SensitivityKey));
}

Status ApplovinConsentChecker::GetConsent() const {
    return LoadConsent(ConsentKey);
}

IronsourceConsentChecker& IronsourceConsentChecker::Instance() {
    return Engine::AppLocal<IronsourceConsentChecker>();
}

void IronsourceConsentChecker::SetConsentedAll() {
    SaveConsent(ConsentKey, Status::Consented);
}

void IronsourceConsentChecker::Reset() {
    Preferences::Instance().Delete(ConsentKey);
}

Status IronsourceConsentChecker::GetConsent() const {
    return LoadConsent(ConsentKey);
}

MopubConsentChecker& MopubConsentChecker::Instance() {
    return Engine::AppLocal<MopubConsentChecker>();
}

} // namespace Zandrix::Consent
