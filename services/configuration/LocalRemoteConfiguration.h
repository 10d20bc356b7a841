#pragma once

#include "platform/RemoteConfiguration.h"
#include "services/Journal.h"
#include "services/Responder.h"
#include "services/StateFile.h"

#include <mutex>

namespace Services {

/// Its server is the file "remote-config.json" in the data directory, or else the one among the assets. What it has
/// fetched and activated outlasts the run. Its journal is "remote-configuration".
class LocalRemoteConfiguration : public Platform::RemoteConfiguration {
public:
    static constexpr std::string_view FileName = "remote-config.json";

    explicit LocalRemoteConfiguration(Platform::Device& device);
    /// Completes an activation that was asked for as the app quit.
    ~LocalRemoteConfiguration() override;

    void Fetch(std::chrono::milliseconds cacheExpiration, std::function<void(Platform::TaskStatus)> done) override;
    void Activate(std::function<void(Platform::TaskStatus)> done) override;
    void SetDefaults(const Values& values) override { defaults = values; }
    std::optional<std::string> Find(std::string_view key) const override;

    Responder fetching;
    Responder activation;

private:
    struct State {
        static void Describe(Engine::Fields<State>& fields);

        Values active;
        std::optional<Values> fetched;         ///< Until it is activated.
        std::optional<std::int64_t> fetchTime; ///< Unix milliseconds.
    };

    bool IsCacheFresh(std::chrono::milliseconds cacheExpiration) const;
    /// False, with a warning, when the file is not a JSON record.
    bool Download(const std::optional<std::filesystem::path>& shipped);
    void FinishActivation(bool succeeds);
    std::int64_t Now() const;

    Platform::Device& device;
    const std::filesystem::path ownFile;
    Journal journal;
    StateFile<State> stateFile;
    Values defaults;

    mutable std::mutex mutex; ///< Guards what follows.
    State state;
    int pendingActivations = 0;
};

} // namespace Services
