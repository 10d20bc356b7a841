#pragma once

#include "engine/core/data/Resources.h"
#include "sdk/Common/SettingsObject.h"
#include "sdk/Common/UnitTimeSpan.h"
#include "sdk/RemoteConfig/RemoteConfigBinding.h"
#include "sdk/RemoteConfig/RemoteConfigJson.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Scene;
}

namespace Zandrix::RemoteConfig {

/// The one front to remote configuration. A run fetches until it has succeeded once, and every module that asks
/// shares that fetch. Main thread only, callbacks included; any callback may be empty unless it says otherwise.
class RemoteConfigManager : public SettingsObject<RemoteConfigManager> {
public:
    enum class State { Idle = 0, Fetching = 1, Fetched = 2, Failed = 3 };
    /// A time-out and a refused region are both reported as `Faulted`.
    enum class Error { None = 0, Timeout = 1, Canceled = 2, Faulted = 3, SensitiveRegion = 4 };

    using Duration = std::chrono::milliseconds;
    using FetchHandler = std::function<void(Error)>;
    using ActivationHandler = std::function<void(bool)>;

    static constexpr UnitTimeSpan DefaultCacheExpiration = UnitTimeSpan::CreateFromTotalHours(12);
    static constexpr UnitTimeSpan DefaultTimeout = UnitTimeSpan::CreateFromTotalSeconds(30);

    static void Describe(Engine::Fields<RemoteConfigManager>& fields);

    void Init() override;

    bool IsABTesting() const { return isABTesting; }
    /// Zero in a development build.
    Duration GetCacheExpiration() const;

    /// Waits at most `wait` for the app-services suite to come up, then fetches.
    void Fetch(Duration expiration, FetchHandler fetched, Duration wait);
    void FetchAsync(FetchHandler fetched);
    void FetchAsync(Duration expiration, FetchHandler fetched);
    void FetchAsync(Duration expiration, Duration wait, FetchHandler fetched);

    /// Puts the fetched values in force.
    void ActivateFetched(ActivationHandler activated = {});
    /// `activated` receives true only when both steps succeeded.
    void FetchAsyncAndActivateFetched(ActivationHandler activated);
    void FetchAsyncAndActivateFetched(Duration expiration, ActivationHandler activated);
    void FetchAsyncAndActivateFetched(Duration expiration, Duration wait, ActivationHandler activated);

    /// Does nothing unless `forced` or the settings allow A/B tests.
    void FetchAsyncAndActivateForABTest(bool forced);
    void FetchAsyncAndActivateForABTest(Duration expiration, bool forced);
    /// Hears how the last, the running or else the next fetch ends, and starts none. Neither callback may be empty.
    void AddFetchedForABTestEventListener(std::function<void()> onSuccess, FetchHandler onFailure);

    /// Warns when the key is missing.
    bool ContainsKey(std::string_view key) const;

    // Each gives `defaultValue`, with a warning, when the key is missing or its value is of another type.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    template <std::derived_from<RemoteConfigJson> T>
    std::optional<T> GetJson(std::string_view key, std::optional<T> defaultValue = {}) const {
        Interpret(key, [&](const std::string& text) {
            T record;
            Engine::FromJson(text, key, record);
            record.Json = text;
            record.ConfigKey = key;
            defaultValue = std::move(record);
        });
        return defaultValue;
    }

    /// The asset that the key's text names.
    template <class T>
    Engine::Asset<T> GetResource(std::string_view key, Engine::Asset<T> defaultValue = {}) const {
        Interpret(key, [&](const std::string& name) {
            CheckStaysInAssets(name);
            defaultValue = Engine::Resources::Instance().Load<T>(name);
        });
        return defaultValue;
    }

    /// Reads an enumerator from its number, or from its name in any letter case or in snake case. Warns when it fails.
    template <class TEnum>
    static bool TryParse(std::string_view text, TEnum& result) {
        const auto value = FindEnumerator(text, Engine::TypeName<TEnum>(), Engine::Detail::EnumeratorNames<TEnum>);
        if (value) {
            result = static_cast<TEnum>(*value);
        }
        return value.has_value();
    }
    /// "ad_unit_type" gives "AdUnitType".
    static std::string ConvertSnakeToCamel(std::string_view key);

    /// Binds the marked fields of the components on the scene's top objects; see `RemoteConfigurableAttribute`.
    void RegisterRemoteConfigValuesInScene(const Engine::Scene& scene);
    void RegisterRemoteConfigValuesInCurrentScene();
    /// Hands the first values of the bound fields to the service as its defaults.
    void SetDefaults();

private:
    static std::optional<int> FindEnumerator(std::string_view text, std::string_view typeName,
                                             std::span<const std::string_view> names);
    static void CheckStaysInAssets(std::string_view name);

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    /// Calls `read` with the key's text unless that is empty; a `DataError` from it becomes a warning.
    void Interpret(std::string_view key, const std::function<void(const std::string&)>& read) const;
    void FinishFetch(Error error);

    UnitTimeSpan cacheExpiration = DefaultCacheExpiration; ///< How old an earlier fetch may be and still serve.
    UnitTimeSpan timeout = DefaultTimeout;                 ///< For the suite to come up, and for each answer.
    bool isABTesting = false;
    bool usesInGoogleSensitiveRegion = false;

    State state = State::Idle;
    std::vector<FetchHandler> fetchedActions;
    Platform::RemoteConfiguration::Values defaults;
    std::map<std::string, std::unique_ptr<RemoteConfigBinding>> remoteConfigBindings;
};

} // namespace Zandrix::RemoteConfig
