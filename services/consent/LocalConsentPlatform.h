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
    void Reset() override;
    std::optional<std::string> SharedValue(std::string_view key) const override;

    Responder information;
    Responder form; ///< Loads the form.

private:
    struct State {
        static void Describe(Engine::Fields<State>& fields) { fields.Add("consented", &State::consented); }

        std::optional<bool> consented; ///< Empty until the user has answered.
    };

    void ShowForm(const Done& dismissed);
    void Record(bool consented);
    /// Takes what an update worked out, unless the user has answered or the answer was forgotten since it was asked
    /// for: that is newer.
    void Updated(Status found, int answersWhenAsked);
    /// An answer given or forgotten, which outdates every update asked for before it.
    void Answered(Status now);

    Platform::Device& device;
    Journal journal;
    StateFile<State> stateFile;
    State state;
    std::vector<Done> formWaiters;  ///< Who waits for the answer to the form that is up; main thread only.
    mutable std::mutex statusMutex; ///< Updates answer on the worker thread.
    Status status = Status::Unknown;
    std::atomic<int> answers = 0; ///< Answers given and forgotten in this run. Changed under `statusMutex`.
};

} // namespace Services
