/*
 * Fetches remote configuration, activates it and copies it into bound component fields. Requests
 * gather in one list of handlers around a single running fetch; its end sets the state and answers
 * them together. Activation is a separate step that refreshes the bindings before it reports. The
 * getters read whatever the service holds at the time, with a warning when no fetch has succeeded.
 * Scanning a scene creates the bindings and passes their first values to the service as defaults.
 */
#include "sdk/RemoteConfig/RemoteConfigManager.h"

#include "engine/core/OnMainThread.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/Consent/SensitiveResion.h"
#include "sdk/Storages/TextValue.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Zandrix::RemoteConfig {

namespace {

using Platform::TaskStatus;
using Error = RemoteConfigManager::Error;
using StatusHandler = std::function<void(TaskStatus)>;

/// Even with no time-out set, the service gets this long to answer.
constexpr float FewestSecondsToAnswer = 1;

Platform::RemoteConfiguration& Service() {
    return Engine::Service<Platform::RemoteConfiguration>();
}

RemoteConfigManager::Duration ToDuration(const UnitTimeSpan& span) {
    return std::chrono::round<RemoteConfigManager::Duration>(span.ToTimeSpan());
}

// Whatever is neither completed nor canceled counts as faulted.
Error ToError(TaskStatus status) {
    if (status == TaskStatus::Completed) {
        return Error::None;
    }
    return status == TaskStatus::Canceled ? Error::Canceled : Error::Faulted;
}

/// What the service is given to answer with. `finished` runs once, on the main thread: with that answer, or as faulted
/// when `timeout` passes first. The game's loading screen waits for it.
StatusHandler AnsweredWithin(const UnitTimeSpan& timeout, StatusHandler finished) {
    // Shared by the timer and the answer: whichever comes first takes the handler out and leaves
    // it empty, so the other finds nothing to call. It is emptied before the call, which also
    // covers a handler that leads back here. No lock is needed, since both run on the main thread.
    const auto pending = std::make_shared<StatusHandler>(std::move(finished));
    // A time-out of 0 would otherwise fail the request at once; 0 and 0.2 both become 1 second,
    // while 10 stays 10.
    const float seconds = std::max(timeout.ToTotalSeconds(), FewestSecondsToAnswer);
    DoAfterSecondsRealtime(ApplicationStatusDetector::Instance(), seconds, [pending, seconds] {
        if (*pending) {
            Engine::Log::Warning("RemoteConfigManager: the service has not answered in {} seconds.", seconds);
            std::exchange(*pending, nullptr)(TaskStatus::Faulted);
        }
    });
    return Engine::OnMainThread([pending](TaskStatus status) {
        if (*pending) {
            std::exchange(*pending, nullptr)(status);
        }
    });
}

} // namespace

void RemoteConfigManager::Describe(Engine::Fields<RemoteConfigManager>& fields) {
    fields.Add("cacheExpiration", &RemoteConfigManager::cacheExpiration)
        .Add("timeout", &RemoteConfigManager::timeout)
        .Add("isABTesting", &RemoteConfigManager::isABTesting)
        .Add("usesInGoogleSensitiveRegion", &RemoteConfigManager::usesInGoogleSensitiveRegion);
}

void RemoteConfigManager::Init() {
    if (std::exchange(isInitialized, true)) {
        return;
    }
    if (PlatformUtility::IsDevelopmentBuild()) {
        Analytics::FirebaseAnalytics::Instance().GetToken({});
    }
    // Activates on the way out what this run has fetched, so that a later run can start with it.
    ApplicationStatusDetector::Instance().OnQuit.Subscribe([this] { ActivateFetched(); });
}

// A development build accepts no cached values, so changes to the configuration show up at once.
RemoteConfigManager::Duration RemoteConfigManager::GetCacheExpiration() const {
    return PlatformUtility::IsDevelopmentBuild() ? Duration::zero() : ToDuration(cacheExpiration);
}

// The handler is queued before the cases are told apart, so an immediate result reaches it too. A
// request made during a fetch joins it, and its own expiration and wait have no effect. After a
// success the answer comes at once without asking the service; after a failure a new fetch starts.
void RemoteConfigManager::Fetch(Duration expiration, FetchHandler fetched, Duration wait) {
    if (fetched) {
        fetchedActions.push_back(std::move(fetched));
    }
    if (!usesInGoogleSensitiveRegion && Consent::SensitiveResion::IsSensitiveToGoogle()) {
        FinishFetch(Error::Faulted);
    } else if (state == State::Fetched) {
        FinishFetch(Error::None);
    } else if (state != State::Fetching) {
        // Set before waiting for analytics: if the callback ran at once, a later assignment would
        // overwrite the result of FinishFetch.
        state = State::Fetching;
        const auto fetchIfUp = [this, expiration](bool isUp) {
            if (isUp) {
                // Two limits apply in turn: `wait` covers the start of analytics, and the
                // `timeout` setting covers the service's answer.
                Service().Fetch(expiration,
                                AnsweredWithin(timeout, [this](TaskStatus status) { FinishFetch(ToError(status)); }));
            } else {
                FinishFetch(Error::Faulted);
            }
        };
        Analytics::FirebaseAnalytics::Instance().DoAfterActivated(fetchIfUp,
                                                                  std::chrono::duration<float>(wait).count());
    }
}

void RemoteConfigManager::FinishFetch(Error error) {
    // The state changes before the callbacks run, because they may call ActivateFetched, which
    // looks at it.
    state = error == Error::None ? State::Fetched : State::Failed;
    // The list is taken first: a callback may ask again.
    for (const FetchHandler& fetched : std::exchange(fetchedActions, {})) {
        Engine::Guarded(nullptr, [&] { fetched(error); });
    }
}

void RemoteConfigManager::FetchAsync(FetchHandler fetched) {
    FetchAsync(GetCacheExpiration(), std::move(fetched));
}

void RemoteConfigManager::FetchAsync(Duration expiration, FetchHandler fetched) {
    FetchAsync(expiration, ToDuration(timeout), std::move(fetched));
}

void RemoteConfigManager::FetchAsync(Duration expiration, Duration wait, FetchHandler fetched) {
    Fetch(expiration, std::move(fetched), wait);
}

void RemoteConfigManager::ActivateFetched(ActivationHandler activated) {
    // This is only a warning; activation is still asked for, and the service's answer decides the
    // outcome.
    if (state != State::Fetched) {
        Engine::Log::Warning("RemoteConfigManager.ActivateFetched: Not fetched yet.");
    }
    Service().Activate(AnsweredWithin(timeout, [this, activated = std::move(activated)](TaskStatus status) {
        const bool succeeded = status == TaskStatus::Completed;
        // The bound fields are refreshed before `activated` is called, so the callback already
        // sees the new values. A failed activation leaves the fields as they were.
        if (succeeded) {
            for (const auto& [key, binding] : remoteConfigBindings) {
                binding->UpdateValue();
            }
        }
        if (activated) {
            activated(succeeded);
        }
    }));
}

void RemoteConfigManager::FetchAsyncAndActivateFetched(ActivationHandler activated) {
    FetchAsyncAndActivateFetched(GetCacheExpiration(), std::move(activated));
}

void RemoteConfigManager::FetchAsyncAndActivateFetched(Duration expiration, ActivationHandler activated) {
    FetchAsyncAndActivateFetched(expiration, ToDuration(timeout), std::move(activated));
}

// The shorter overloads end here, after filling in the cache expiration and the wait from the
// settings.
void RemoteConfigManager::FetchAsyncAndActivateFetched(Duration expiration, Duration wait,
                                                       ActivationHandler activated) {
    FetchAsync(expiration, wait, [this, activated = std::move(activated)](Error error) {
        if (error == Error::None) {
            ActivateFetched(activated);
        } else if (activated) {
            // A failed fetch is reported as well, so a caller that waits for the callback is not
            // left hanging.
            activated(false);
        }
    });
}

void RemoteConfigManager::FetchAsyncAndActivateForABTest(bool forced) {
    FetchAsyncAndActivateForABTest(GetCacheExpiration(), forced);
}

void RemoteConfigManager::FetchAsyncAndActivateForABTest(Duration expiration, bool forced) {
    // Nobody is called back from here; interested code registers through
    // AddFetchedForABTestEventListener.
    if (forced || isABTesting) {
        FetchAsyncAndActivateFetched(expiration, {});
    }
}

void RemoteConfigManager::AddFetchedForABTestEventListener(std::function<void()> onSuccess, FetchHandler onFailure) {
    if (!onSuccess || !onFailure) {
        Engine::Log::Error("Actions must not be null.");
        return;
    }
    const auto report = [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool succeeded) {
        succeeded ? onSuccess() : onFailure(Error::Faulted);
    };
    // A fetch that has already ended is reported at once from the state. Otherwise the listener
    // joins the handlers of the coming fetch, without starting one, and success is reported only
    // after activation. A failure is passed on as Faulted, even when the fetch was canceled.
    if (state == State::Fetched || state == State::Failed) {
        report(state == State::Fetched);
        return;
    }
    fetchedActions.emplace_back(
        [this, report](Error error) { error == Error::None ? ActivateFetched(report) : report(false); });
}

bool RemoteConfigManager::ContainsKey(std::string_view key) const {
    if (Service().Find(key)) {
        return true;
    }
    if (state == State::Fetched) {
        Engine::Log::Warning("FirebaseRemoteConfig does not contains key: {0}", key);
    } else {
        // Until a fetch succeeds the service holds only the defaults and what earlier runs activated, so the
        // configuration may well have the key.
        const std::string_view why = state == State::Idle       ? "no fetch has been asked for"
                                     : state == State::Fetching ? "its fetch has not ended"
                                                                : "its fetch failed";
        Engine::Log::Warning("FirebaseRemoteConfig has no value of \"{}\" yet: the remote configuration has not been "
                             "fetched in this run ({})",
                             key, why);
    }
    return false;
}

// `defaultValue` is a copy that doubles as the result: it is overwritten when the key has a
// readable value and returned as it came otherwise. An unfetched state does not stop the read,
// since defaults and values from earlier runs are still useful.
template <class T>
T RemoteConfigManager::Get(std::string_view key, T defaultValue) const {
    if (state != State::Fetched) {
        Engine::Log::Warning("RemoteConfigManager: Not fetched yet: {}", Engine::EnumName(state));
    }
    if (ContainsKey(key)) {
        ReadRemoteValue(key, defaultValue);
    }
    return defaultValue;
}

bool RemoteConfigManager::GetBool(std::string_view key, bool defaultValue) const {
    return Get(key, defaultValue);
}

int RemoteConfigManager::GetInt(std::string_view key, int defaultValue) const {
    // Read in the wide form first, then narrowed with the caller's default as the fallback.
    return Narrowed(key, GetLong(key, defaultValue), defaultValue);
}

std::int64_t RemoteConfigManager::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return Get(key, defaultValue);
}

float RemoteConfigManager::GetFloat(std::string_view key, float defaultValue) const {
    return Narrowed(key, GetDouble(key, defaultValue), defaultValue);
}

double RemoteConfigManager::GetDouble(std::string_view key, double defaultValue) const {
    return Get(key, defaultValue);
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

// `read` is not called for a missing or empty text, so whatever the caller had set beforehand
// stands. Only a DataError is turned into a warning; other exceptions go through to the caller.
void RemoteConfigManager::Interpret(std::string_view key, const std::function<void(const std::string&)>& read) const {
    const std::string text = GetString(key);
    if (text.empty()) {
        return;
    }
    try {
        read(text);
    } catch (const Engine::DataError& error) {
        Engine::Log::Warning("RemoteConfigManager: using the default for \"{}\": {}", key, error.what());
    }
}

void RemoteConfigManager::CheckStaysInAssets(std::string_view name) {
    // Refuses an absolute path and two dots in a row anywhere: "levels/one" passes, while
    // "/levels", "../one" and "a..b" throw.
    if (name.starts_with('/') || name.find("..") != std::string_view::npos) {
        throw Engine::DataError(fmt::format("\"{}\" is not the name of an asset", name));
    }
}

// Accepts an enumerator's number or its name in any case, as written or in snake case. `names` is
// indexed by value from LowestEnumerator: if that were -1, the names "Undefined", "Delayed" and
// "Timed" would stand for -1, 0 and 1, and both "1" and "timed" would give 1.
std::optional<int> RemoteConfigManager::FindEnumerator(std::string_view text, std::string_view typeName,
                                                       std::span<const std::string_view> names) {
    const std::optional<int> number = Storages::FromText<int>(text);
    for (const std::string& spelling : {std::string(text), ConvertSnakeToCamel(text)}) {
        const std::string wanted = Storages::LowerCased(Storages::Trimmed(spelling));
        int value = Engine::Detail::LowestEnumerator;
        for (const std::string_view name : names) {
            // An empty name marks a value without an enumerator. It cannot match, even by number,
            // but is still counted so that the names after it keep their values.
            if (!name.empty() && (number == value || Storages::LowerCased(name) == wanted)) {
                return value;
            }
            ++value;
        }
    }
    Engine::Log::Warning("Cannot convert: \"{0}\" to {1}.", text, typeName);
    return std::nullopt;
}

// Drops the underscores and raises the first letter of each part, the first part included:
// "default_json" becomes "DefaultJson", and "a__b" becomes "AB".
std::string RemoteConfigManager::ConvertSnakeToCamel(std::string_view key) {
    std::string camel;
    bool startsPart = true;
    // The characters are taken as unsigned because std::toupper is undefined for negative values
    // other than EOF.
    for (const unsigned char character : key) {
        if (character != '_') {
            camel += static_cast<char>(startsPart ? std::toupper(character) : character);
        }
        startsPart = character == '_';
    }
    return camel;
}

void RemoteConfigManager::RegisterRemoteConfigValuesInScene(const Engine::Scene& scene) {
    for (const Engine::SceneObject* root : scene.RootsView()) {
        for (const auto& configurable : root->GetComponents<RemoteConfigurableAttribute>()) {
            for (const RemoteConfigValueAttribute& marked : configurable->RemoteConfigValues()) {
                const std::string key(marked.Key.empty() ? marked.Member : marked.Key);
                auto binding =
                    RemoteConfigBindingFactory::Create(key, *configurable.As<Engine::Component>(), marked.Member);
                // There is one binding per key: a later field with the same key, in this scene or
                // the next, takes over from the earlier one. A new binding keeps its field at the
                // first value until an activation succeeds.
                remoteConfigBindings.insert_or_assign(key, std::move(binding));
            }
        }
    }
    SetDefaults();
}

void RemoteConfigManager::RegisterRemoteConfigValuesInCurrentScene() {
    RegisterRemoteConfigValuesInScene(Engine::Scene::Instance());
}

// `defaults` grows from scene to scene, and the whole set is handed over each time. A binding
// enters its value once, so repeated calls do no harm; one that has replaced another under the
// same key overwrites the older default.
void RemoteConfigManager::SetDefaults() {
    for (const auto& [key, binding] : remoteConfigBindings) {
        binding->RegisterSelfWith(defaults);
    }
    Service().SetDefaults(defaults);
}

} // namespace Zandrix::RemoteConfig
