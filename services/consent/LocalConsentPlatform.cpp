/*
 * Works out whether consent is needed, shows the form and keeps the answer. `UpdateInformation`
 * sets the status from the region and the saved answer; the two form calls then use it to decide
 * whether a form is due. Responders answer on the worker thread, while the form and its answer
 * belong to the main thread, so the status they share has a mutex. The counter `answers` tells an
 * update whether the user has answered since it was requested.
 */
#include "services/consent/LocalConsentPlatform.h"

#include "engine/core/App.h"
#include "services/consent/ConsentForm.h"

#include <utility>

namespace Services {

LocalConsentPlatform::LocalConsentPlatform(Platform::Device& device)
    : information(device), form(device), device(device), journal(device, "consent"), stateFile(device, "consent"),
      state(stateFile.Load()) {}

void LocalConsentPlatform::UpdateInformation(bool isUnderAgeOfConsent, Done done) {
    journal.Append("update", [&](const Engine::Writer& entry) { entry.Member("underAge").Set(isUnderAgeOfConsent); });
    // The status is found at the time of the call, not of the answer, which is why `asked` is
    // captured along with it below.
    Status found = Status::NotRequired;
    try {
        if (ConsentForm::Load()->IsRequiredIn(device.Info().region)) {
            found = state.consented ? Status::Obtained : Status::Required;
        }
    } catch (const Engine::DataError& error) {
        Engine::Log::Error("The consent platform has no settings: {}", error.what());
        found = Status::Unknown;
    }
    information.Answer([this, found, asked = answers.load(), done = std::move(done)](bool succeeds) {
        // Settings that cannot be loaded fail the update even when the responder succeeds, and the
        // current status stays untouched.
        if (!succeeds || found == Status::Unknown) {
            done("The consent information could not be updated.");
            return;
        }
        Updated(found, asked);
        done(std::nullopt);
    });
}

void LocalConsentPlatform::LoadAndShowFormIfRequired(Done dismissed) {
    LoadAndShowFormWhere([](Status status) { return status == Status::Required; }, std::move(dismissed));
}

// Includes `Obtained`, so a user who has already answered can change the answer. In other statuses
// `dismissed` is called without a form and without an error.
void LocalConsentPlatform::LoadAndShowFormAgain(Done dismissed) {
    LoadAndShowFormWhere([](Status status) { return status == Status::Required || status == Status::Obtained; },
                         std::move(dismissed));
}

void LocalConsentPlatform::LoadAndShowFormWhere(bool (*applies)(Status), Done dismissed) {
    form.Answer([this, &app = Engine::App::Current(), applies, dismissed = std::move(dismissed)](bool succeeds) {
        if (!succeeds) {
            dismissed("The consent form could not be loaded.");
        } else if (applies(CurrentStatus())) {
            app.Post([this, applies, dismissed] {
                applies(CurrentStatus()) ? ShowForm(dismissed) : dismissed(std::nullopt);
            });
        } else {
            dismissed(std::nullopt);
        }
    });
}

void LocalConsentPlatform::ShowForm(const Done& dismissed) {
    // One form at a time: whoever asks while it is up hears when it has been answered.
    if (!formWaiters.empty()) {
        formWaiters.push_back(dismissed);
        return;
    }
    try {
        ConsentForm::Load()->Show([this](bool consented) {
            Record(consented);
            // Emptying the list marks the form as closed, so a later request can open a new one.
            // The waiters run in the background and get no error, whether the user consented or
            // refused.
            device.RunInBackground({}, [waiters = std::exchange(formWaiters, {})] {
                for (const Done& waiter : waiters) {
                    waiter(std::nullopt);
                }
            });
        });
        // Added only once `Show` has succeeded: had it thrown, an entry left here would make later
        // callers wait for a form that never came up.
        formWaiters.push_back(dismissed);
        journal.Append("showForm");
    } catch (const std::exception& error) {
        Engine::Log::Error("The consent form cannot be shown: {}", error.what());
        dismissed(error.what());
    }
}

void LocalConsentPlatform::Record(bool consented) {
    journal.Append("answer", [&](const Engine::Writer& entry) { entry.Member("consented").Set(consented); });
    state.consented = consented;
    stateFile.Save(state);
    // The count and the status change under one lock, so `Updated` cannot see one without the
    // other. A refusal is `Obtained` too, since the question has been answered.
    const std::scoped_lock lock(statusMutex);
    ++answers;
    status = Status::Obtained;
}

void LocalConsentPlatform::Updated(Status found, int answersWhenAsked) {
    const std::scoped_lock lock(statusMutex);
    // If an update is requested at count 0 and the user answers before it arrives, the count is 1
    // and the `Required` it found is dropped.
    if (answers == answersWhenAsked) {
        status = found;
    }
}

LocalConsentPlatform::Status LocalConsentPlatform::CurrentStatus() const {
    const std::scoped_lock lock(statusMutex);
    return status;
}

std::optional<std::string> LocalConsentPlatform::SharedValue(std::string_view key) const {
    // A known status decides first: "0" only where consent is not required, "1" for both
    // `Required` and `Obtained`.
    if (const Status known = CurrentStatus(); key == "IABTCF_gdprApplies" && known != Status::Unknown) {
        return known == Status::NotRequired ? "0" : "1";
    }
    // Like the answer, what it was given under is kept between runs, and is there before this run's update.
    if (key == "IABTCF_gdprApplies" && state.consented) {
        return "1";
    }
    if (key == "IABTCF_TCString" && state.consented) {
        return *state.consented ? "local-consented" : "local-refused";
    }
    if (key == "IABTCF_AddtlConsent" && state.consented) {
        // With providers "12.34" a consent gives "1~12.34"; a refusal gives "1~" alone. Before any
        // answer the key has no value.
        return "1~" + (*state.consented ? ConsentForm::Load()->Providers() : "");
    }
    return std::nullopt;
}

} // namespace Services
