/*
 * Plays a remote configuration server from a file. Values move in two steps: `Fetch` reads them
 * into `fetched`, and `Activate` moves them to `active`, where `Find` can see them. Both steps
 * finish in a responder's answer and save the state, so a mutex guards what they share with the
 * callers.
 */
#include "services/configuration/LocalRemoteConfiguration.h"

namespace Services {

namespace {

using Platform::TaskStatus;

TaskStatus StatusOf(bool succeeded) {
    return succeeded ? TaskStatus::Completed : TaskStatus::Faulted;
}

} // namespace

void LocalRemoteConfiguration::State::Describe(Engine::Fields<State>& fields) {
    fields.Add("active", &State::active).Add("fetched", &State::fetched).Add("fetchTime", &State::fetchTime);
}

LocalRemoteConfiguration::LocalRemoteConfiguration(Platform::Device& device)
    : fetching(device), activation(device), device(device), ownFile(device.DataDirectory() / FileName),
      journal(device, "remote-configuration"), stateFile(device, "remote-configuration"), state(stateFile.Load()) {}

// One call is enough for several pending activations, because the first one to finish takes all
// that was fetched.
LocalRemoteConfiguration::~LocalRemoteConfiguration() {
    if (pendingActivations > 0) {
        FinishActivation(true);
    }
}

void LocalRemoteConfiguration::Fetch(std::chrono::milliseconds cacheExpiration, std::function<void(TaskStatus)> done) {
    const bool isCached = IsCacheFresh(cacheExpiration);
    journal.Append("fetch", [isCached](const Engine::Writer& entry) { entry.Member("cached").Set(isCached); });
    // A fresh cache counts as a completed fetch without reading the file again. A failing
    // responder gives a fault even then.
    fetching.Answer([this, isCached, shipped = device.FindAsset(FileName), done = std::move(done)](bool succeeds) {
        done(StatusOf(succeeds && (isCached || Download(shipped))));
    });
}

void LocalRemoteConfiguration::Activate(std::function<void(TaskStatus)> done) {
    journal.Append("activate");
    {
        // Counted before the answer is asked for, so that the destructor knows of an activation
        // still under way.
        const std::scoped_lock lock(mutex);
        ++pendingActivations;
    }
    activation.Answer([this, done = std::move(done)](bool succeeds) {
        FinishActivation(succeeds);
        done(StatusOf(succeeds));
    });
}

std::optional<std::string> LocalRemoteConfiguration::Find(std::string_view key) const {
    const std::scoped_lock lock(mutex);
    // Active values win over defaults. Fetched values are not searched, so they stay invisible
    // until activated.
    for (const Values* values : {&state.active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

// With an expiration of 60,000, a fetch at 1,000,000 is fresh up to 1,059,999 and stale at
// 1,060,000. An expiration of zero is never fresh, and neither is a state without a fetch time.
bool LocalRemoteConfiguration::IsCacheFresh(std::chrono::milliseconds cacheExpiration) const {
    const std::scoped_lock lock(mutex);
    // A fetch that seems to lie ahead, because the clock was set back, is not trusted.
    return state.fetchTime && *state.fetchTime <= Now() && *state.fetchTime > Now() - cacheExpiration.count();
}

bool LocalRemoteConfiguration::Download(const std::optional<std::filesystem::path>& shipped) {
    Values values;
    try {
        // The file in the data directory wins as soon as it exists. With neither file there, the
        // text is "{}", and the fetch succeeds with no values.
        const std::filesystem::path file = shipped && !std::filesystem::exists(ownFile) ? *shipped : ownFile;
        const std::string text = Engine::Files::Read(file).value_or("{}");
        for (const auto& [key, value] : Engine::Reader::Parse(text, file.string()).Members()) {
            // Strings are stored without quotes and other values as their JSON text, so the number
            // 5 becomes "5".
            values[key] = value.IsString() ? value.AsString() : value.ToJson();
        }
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("Cannot fetch the remote configuration: {}", error.what());
        return false;
    }
    // Locked only after reading and parsing, so `Find` does not wait for those. A failure above
    // leaves the earlier values and fetch time as they were.
    const std::scoped_lock lock(mutex);
    state.fetched = std::move(values);
    state.fetchTime = Now();
    stateFile.Save(state);
    return true;
}

void LocalRemoteConfiguration::FinishActivation(bool succeeds) {
    const std::scoped_lock lock(mutex);
    --pendingActivations;
    // With nothing fetched the active values stay, and `Activate` still reports success.
    if (succeeds && state.fetched) {
        state.active = std::move(*state.fetched);
        state.fetched.reset();
        stateFile.Save(state);
    }
}

std::int64_t LocalRemoteConfiguration::Now() const {
    return std::chrono::floor<std::chrono::milliseconds>(device.Now().time_since_epoch()).count();
}

} // namespace Services
