#pragma once

#include "platform/ConsentPlatform.h"
#include "services/Journal.h"
#include "services/Responder.h"
#include "services/StateFile.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Services {

/// Shows a form in the regions that "Settings/LocalConsentPlatform" lists, and keeps the answer between runs.
/// Its journal is "consent".
class LocalConsentPlatform : public Platform::ConsentPlatform {
public:
    explicit LocalConsentPlatform(Platform::Device& device);

    void UpdateInformation(bool isUnderAgeOfConsent, Done done) override;
    Status CurrentStatus() const override;
    void LoadAndShowFormIfRequired(Done dismissed) override;
    void LoadAndShowFormAgain(Done dismissed) override;
    std::optional<std::string> SharedValue(std::string_view key) const override;

    Responder information;
    Responder form; ///< Loads the form.

private:
    struct State {
        static void Describe(Engine::Fields<State>& fields) { fields.Add("consented", &State::consented); }

        std::optional<bool> consented; ///< Empty until the user has answered.
    };

    /// Loads the form, and shows it where the status is one that `applies` to: as the worker finds it, and again on
    /// the main thread, where the user may have answered meanwhile.
    void LoadAndShowFormWhere(bool (*applies)(Status), Done dismissed);
    void ShowForm(const Done& dismissed);
    void Record(bool consented);
    /// Takes what an update worked out, unless the user has answered since it was asked for: that is newer.
    void Updated(Status found, int answersWhenAsked);

    Platform::Device& device;
    Journal journal;
    StateFile<State> stateFile;
    State state;
    std::vector<Done> formWaiters;  ///< Who waits for the answer to the form that is up; main thread only.
    mutable std::mutex statusMutex; ///< Updates answer on the worker thread.
    Status status = Status::Unknown;
    std::atomic<int> answers = 0; ///< Answers given in this run. Changed under `statusMutex`.
};

} // namespace Services
