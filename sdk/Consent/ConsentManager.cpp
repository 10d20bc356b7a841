/*
 * Runs the start-up consent flow as a chain of callbacks and lets the user review the platform's
 * answer later. Activate picks the mediation's flow or the consent platform's; both end in Finish,
 * which asks for notifications, reports the answer to the ad services, runs the reviews held
 * meanwhile and at last calls `done`. The answers live in one `ConsentData` object, loaded on
 * first use and saved after each step that changes it. Callbacks capture `this`, so the manager
 * has to outlive whatever dialog or request is open.
 */
#include "sdk/Consent/ConsentManager.h"

#include "engine/core/OnMainThread.h"
#include "platform/Attribution.h"
#include "platform/ConsentPlatform.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Analytics/AdjustAnalytics.h"
#include "sdk/Common/DateText.h"
#include "sdk/Common/MainThreadActionContainer.h"
#include "sdk/Consent/ConsentChecker.h"
#include "sdk/Consent/SensitiveResion.h"
#include "sdk/Consent/UserPrivacy.h"
#include "sdk/Notification/NotificationManager.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/UI/Dialogs/TopDialogsManager.h"
#include "sdk/UI/LocalizationManager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Zandrix::Consent {

namespace {

using Platform::ConsentPlatform;
using StoredStatus = ConsentManagementPlatformStatus;

/// After this long the platform may ask again.
constexpr std::chrono::months ConsentLifetime{13};
// Given to the dialog along with its texts, and compared with the index of the button that was
// pressed.
constexpr int ResetButton = 0;

ConsentPlatform& Service() {
    return Engine::Service<ConsentPlatform>();
}

UI::TopDialogsManager& Dialogs() {
    return UI::TopDialogsManager::Instance();
}

// Exists is asked first, so that Instance is not called while there is no ad manager.
bool UsesMediationService() {
    return Ads::AdManager::Exists() && Ads::AdManager::Instance().MediationType() == Ads::AdMediationType::ApplovinMax;
}

bool MediationAsksForConsent() {
    return UsesMediationService() && Ads::AdManager::Instance().UsesApplovinConsentFlow();
}

// Adds the lifetime in calendar months and keeps the time of day. A day that the target month
// lacks becomes that month's last: an answer of 31 January 2024, 09:00, lapses after 28 February
// 2025, 09:00. A missing date reads as year 1 and has thus lapsed.
bool HasLapsed(std::chrono::local_seconds given) {
    using namespace std::chrono;
    const local_days day = floor<days>(given);
    const year_month_day due = year_month_day(day) + ConsentLifetime;
    const local_days dueDay = due.ok() ? local_days(due) : local_days(due.year() / due.month() / last);
    return DateText::Now() > dueDay + (given - day);
}

/// `updated` gets the platform's status, which counts as unknown when the update failed.
void UpdateInformation(std::function<void(ConsentPlatform::Status)> updated) {
    Service().UpdateInformation(
        false, Engine::OnMainThread([updated = std::move(updated)](const std::optional<std::string>& error) {
            updated(error ? ConsentPlatform::Status::Unknown : Service().CurrentStatus());
        }));
}

/// Every network that the additional consent may name.
std::vector<Ads::AdNetwork> AllNetworks() {
    std::vector<Ads::AdNetwork> networks;
    // Counts on Yandex having the highest value; a network numbered above it would be left out,
    // and its refusal would go unnoticed in HasRefusedOnPlatform.
    for (int network = 0; network <= static_cast<int>(Ads::AdNetwork::Yandex); ++network) {
        networks.push_back(static_cast<Ads::AdNetwork>(network));
    }
    return networks;
}

/// Undefined while the question is open.
StoredStatus Settled(ConsentPlatform::Status status) {
    switch (status) {
    case ConsentPlatform::Status::NotRequired:
        return StoredStatus::NotRequired;
    case ConsentPlatform::Status::Obtained:
        return StoredStatus::Obtained;
    // Required and Unknown both end up here; the callers then leave the stored status alone
    // instead of overwriting it.
    default:
        return StoredStatus::Undefined;
    }
}

} // namespace

void ConsentManager::Describe(Engine::Fields<ConsentManager>& fields) {
    fields.Add("shouldShowConsentDialog", &ConsentManager::shouldShowConsentDialog);
}

// Loads once; a second load would replace changes in memory that have not been saved.
void ConsentManager::Init() {
    if (!std::exchange(isInitialized, true)) {
        LoadData();
    }
}

void ConsentManager::Activate(Action onFinished) {
    if (state != ActiveState::Idle) {
        return;
    }
    // `done` and the state are set before the flow starts: if its steps call back at once,
    // Finished still finds `done`, and the Activated that it sets is not overwritten here.
    done = std::move(onFinished);
    state = ActiveState::Activating;
    MediationAsksForConsent() ? RunMediationFlow() : RunPlatformFlow();
}

void ConsentManager::RunMediationFlow() {
    if (IsNotTrue(GetConsentedToCorvanth())) {
        Dialogs().ShowIndicator();
    }
    Ads::AdManager::Instance().InitAdMediation([this](bool success) {
        if (success) {
            // A successful mediation flow counts as acceptance of the maker's terms too.
            // StorePlatformStatus saves the whole object, so this change is written along with the
            // status.
            Data().ConsentToCorvanth = Ternary::True;
            StorePlatformStatus(Ads::AdManager::Instance().ConsentManagementPlatformStatus());
        }
        // Also reached after a failure: a consent stored by an earlier run lets the start go on,
        // and otherwise the app's own dialog stands in.
        if (IsTrue(GetConsentedToCorvanth())) {
            Finish();
        } else {
            Dialogs().ShowConsentDialog(ConsentThen([this] { Finish(); }));
        }
    });
}

void ConsentManager::RunPlatformFlow() {
    // With no answer yet there is no date, which counts as lapsed, so a first start shows the
    // indicator. A recent answer is still checked, but without the indicator.
    if (GetConsentToConsentManagementPlatform() != StoredStatus::NotRequired &&
        HasLapsed(Data().GetDateOfConsentToConsentManagementPlatform())) {
        Dialogs().ShowIndicator();
    }
    // The result is ignored on purpose of the chain: a failed platform check does not keep the
    // user from the remaining steps.
    CheckConsentManagementPlatformStatus([this](bool /*settled*/) { CheckCorvanthConsent([this] { Finish(); }); },
                                         true);
}

void ConsentManager::CheckConsentManagementPlatformStatus(ResultHandler checked, bool showPreDialog) {
    UpdateInformation([this, checked = std::move(checked), showPreDialog](ConsentPlatform::Status status) {
        if (status == ConsentPlatform::Status::Required) {
            const Action showForm = [this, checked] { ShowPlatformForm(checked); };
            // Accepting the pre-dialog already records the consent to the maker's terms, so
            // CheckCorvanthConsent later goes straight on without a second dialog.
            showPreDialog ? Dialogs().ShowPreCMPDialog(ConsentThen(showForm)) : showForm();
            return;
        }
        if (status == ConsentPlatform::Status::NotRequired) {
            StorePlatformStatus(StoredStatus::NotRequired);
        }
        // Reached for NotRequired, Obtained and Unknown. An obtained status leaves the stored one
        // and its date untouched; Unknown, which includes a failed update, is reported as false.
        checked(status != ConsentPlatform::Status::Unknown);
    });
}

void ConsentManager::ShowPlatformForm(ResultHandler answered) {
    Service().LoadAndShowFormIfRequired(
        Engine::OnMainThread([this, answered = std::move(answered)](const std::optional<std::string>& error) {
            if (error) {
                answered(false);
                return;
            }
            if (const StoredStatus status = Settled(Service().CurrentStatus()); status != StoredStatus::Undefined) {
                StorePlatformStatus(status);
            }
            // Judged by the stored status, so an answer from before still counts when the form
            // leaves the question open.
            answered(GetConsentToConsentManagementPlatform() != StoredStatus::Undefined);
        }));
}

void ConsentManager::CheckCorvanthConsent(Action next) {
    // The region is looked up just when the dialog is not meant for everyone: with
    // `shouldShowConsentDialog` set, the second half ends before that call.
    if (IsTrue(GetConsentedToCorvanth()) || (!shouldShowConsentDialog && !IsSensitiveRegionForCorvanth())) {
        next();
    } else {
        Dialogs().ShowConsentDialog(ConsentThen(std::move(next)));
    }
}

// Saves before going on, so the consent is already stored when `next` starts another dialog or
// step.
ConsentManager::Action ConsentManager::ConsentThen(Action next) {
    return [this, next = std::move(next)] {
        Data().ConsentToCorvanth = Ternary::True;
        SaveData();
        next();
    };
}

void ConsentManager::Finish() {
    RequestNotificationIfNeeded([this] { Finished(); });
}

void ConsentManager::Finished() {
    // Comes before `done`, which ReviewThenStartServices calls, so the mediation has the answer
    // before the services are started.
    ReportConsentToAdServices();
    Dialogs().HideAll();
    // Has to precede the held reviews: while the state is Activating,
    // UpdateConsentManagementPlatformStatus would put each of them back in the queue, and `done`
    // would not be called.
    state = ActiveState::Activated;
    ReviewThenStartServices();
}

void ConsentManager::ReviewThenStartServices() {
    if (reviewsAfterActivation.empty()) {
        if (done) {
            done();
        }
        return;
    }
    // The services start with the reviewed answer: the ad mediation would otherwise ask for consent in the middle of
    // the review.
    ResultHandler updated = std::move(reviewsAfterActivation.front());
    // Taken out before it runs, so that the call from its own callback finds the next one. With
    // two reviews held, the order is first, second, `done`; one that cannot run reports false and
    // the chain goes on.
    reviewsAfterActivation.erase(reviewsAfterActivation.begin());
    UpdateConsentManagementPlatformStatus([this, updated = std::move(updated)](bool success) {
        updated(success);
        ReviewThenStartServices();
    });
}

Ternary ConsentManager::GetConsentedToCorvanth() {
    return Data().ConsentToCorvanth;
}

// The lookup's result is saved, so later calls and runs reuse it until the consent data is reset.
bool ConsentManager::IsSensitiveRegionForCorvanth() {
    if (IsUndefined(Data().IsSensitiveRegionForCorvanth)) {
        Set(Data().IsSensitiveRegionForCorvanth, SensitiveResion::IsSensitiveToPrivacy());
        SaveData();
    }
    return IsTrue(Data().IsSensitiveRegionForCorvanth);
}

StoredStatus ConsentManager::GetConsentToConsentManagementPlatform() {
    return Data().GetConsentToConsentManagementPlatform();
}

bool ConsentManager::CanUpdateConsentManagementPlatformStatus() {
    return GetConsentToConsentManagementPlatform() == StoredStatus::Obtained;
}

void ConsentManager::UpdateConsentManagementPlatformStatus(ResultHandler updated) {
    if (state == ActiveState::Activating) {
        reviewsAfterActivation.push_back(std::move(updated));
        return;
    }
    // Checked after the wait, not when the review was asked for, because the start-up flow may
    // have changed the status in between.
    if (!CanUpdateConsentManagementPlatformStatus()) {
        updated(false);
        return;
    }
    const auto onPressed = [this, updated = std::move(updated)](int button) {
        // Any button but the reset one leaves the answer as it stood and reports false.
        if (button != ResetButton) {
            updated(false);
            Dialogs().HideAll();
            return;
        }
        // Shared by both ways of reviewing: it closes the dialogs before it reports, and tells the
        // services nothing new when the review did not succeed.
        const ResultHandler finish = [this, updated](bool success) {
            Dialogs().HideAll();
            if (success) {
                // The new answer may take back a consent that the services were told of at start-up.
                ReportConsentToAdServices();
            }
            updated(success);
        };
        MediationAsksForConsent() ? ReviewThroughMediation(finish) : ReviewOnPlatform(finish);
    };
    auto& texts = UI::LocalizationManager::Instance();
    Dialogs().ShowIndicator();
    Dialogs().ShowNative2ButtonsDialog(texts.Get("zandrix.consent.cmp.reset.title"), "",
                                       texts.Get("zandrix.consent.cmp.reset.reset"),
                                       texts.Get("zandrix.consent.cmp.reset.cancel"), onPressed, ResetButton);
}

bool ConsentManager::HasRefusedOnPlatform() {
    // The platform leaves the additional consent once the form is answered: the providers that the user accepted.
    if (!IsTrue(UserPrivacy::GdprApplies()) || UserPrivacy::ACString().empty()) {
        return false;
    }
    // One refusal is enough, and an undefined answer is not one: True, Undefined, False counts as
    // refused, while True, Undefined does not.
    const std::vector<Ternary> answers = UserPrivacy::IsConsentedWithACString(AllNetworks());
    return std::ranges::find(answers, Ternary::False) != answers.end();
}

void ConsentManager::ReportConsentToAdServices() {
    const bool consents = !HasRefusedOnPlatform();
    if (UsesMediationService()) {
        auto& checker = ApplovinConsentChecker::Instance();
        // Either call also stores the answer under the checker's own key, besides telling the
        // mediation service.
        consents ? checker.SetConsentedAll() : checker.SetRefusedAll();
    }
    // An attribution service that has yet to start reads the answer when it starts.
    if (Analytics::AdjustAnalytics::Instance().IsActivated()) {
        Engine::Service<Platform::Attribution>().SetMeasurementConsent(consents);
    }
}

void ConsentManager::ReviewThroughMediation(ResultHandler updated) {
    Ads::AdManager::Instance().UpdateConsentManagementPlatformStatus(
        [this, updated = std::move(updated)](bool success, StoredStatus status) {
            if (success) {
                StorePlatformStatus(status);
            }
            updated(success);
        });
}

void ConsentManager::ReviewOnPlatform(ResultHandler updated) {
    // The platform keeps the answer that stood until the user gives another, so that a review that fails, or never
    // ends, leaves every service with that answer, in this run and the next.
    UpdateInformation([this, updated = std::move(updated)](ConsentPlatform::Status status) {
        if (status == ConsentPlatform::Status::Unknown) {
            updated(false);
            return;
        }
        Service().LoadAndShowFormAgain(Engine::OnMainThread([this, updated](const std::optional<std::string>& error) {
            const StoredStatus answered = Settled(Service().CurrentStatus());
            // The form may close without an error and still leave the question open; that counts
            // as no new answer, so neither date nor status changes.
            if (error || answered == StoredStatus::Undefined) {
                updated(false);
                return;
            }
            // The answer counts from now, as a first one does.
            Data().SetDateOfConsentToConsentManagementPlatform(DateText::Now());
            // Saves the date set above as well. The setter dates a change alone, and a review that
            // goes from Obtained to Obtained is none, hence the explicit date.
            StorePlatformStatus(answered);
            updated(true);
        }));
    });
}

// Calls `next` directly when there is no notification manager, as the flow would otherwise stop
// here.
void ConsentManager::RequestNotificationIfNeeded(Action next) {
    if (Notification::NotificationManager::Exists()) {
        Notification::NotificationManager::Instance().RequestIfNeeded(std::move(next));
    } else {
        next();
    }
}

void ConsentManager::RequestNotificationAfterNextFrameIfNeeded(Action next) {
    MainThreadActionContainer::AddActionOnUpdate([this, next = std::move(next)] { RequestNotificationIfNeeded(next); });
}

void ConsentManager::CheckAppTrackingTransparency(Action next) {
    if (UserPrivacy::AppTrackingTransparencyStatus() == AppTrackingTransparencyStatus::Authorized) {
        next();
    } else if (IsNotTrue(GetConsentedToCorvanth())) {
        // This dialog's accept button also records the consent to the maker's terms; a user who
        // has given it before gets the plain dialog below.
        Dialogs().ShowPreATTDialog(ConsentThen(std::move(next)));
    } else {
        Dialogs().ShowATTDialog(std::move(next));
    }
}

void ConsentManager::StorePlatformStatus(StoredStatus status) {
    Data().SetConsentToConsentManagementPlatform(status);
    SaveData();
}

// Loads on demand, so the getters work before Init. Do not keep the reference across
// ResetConsentData, which destroys the object.
ConsentData& ConsentManager::Data() {
    if (!data) {
        LoadData();
    }
    return *data;
}

void ConsentManager::LoadData() {
    // With nothing stored, every answer starts as Undefined and the date is empty.
    data = IOUtility::EncryptedPrefs::LoadEncryptedObject<ConsentData>(ConsentKey).value_or(ConsentData{});
}

void ConsentManager::SaveData() {
    // On a full disk the user is asked again next time, rather than left behind a dialog now.
    Engine::Guarded(nullptr, [this] { IOUtility::EncryptedPrefs::SaveEncryptedObject(ConsentKey, Data()); });
}

void ConsentManager::ResetConsentData() {
    IOUtility::EncryptedPrefs::DeleteEncryptedKey(ConsentKey);
    ApplovinConsentChecker::Instance().Reset();
    IronsourceConsentChecker::Instance().Reset();
    MopubConsentChecker::Instance().Reset();
    // The next use loads afresh and finds no stored object. `state` is left alone, so Activate
    // does not run the flow again on this instance.
    data.reset();
}

} // namespace Zandrix::Consent
