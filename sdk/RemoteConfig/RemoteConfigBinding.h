#pragma once

#include "platform/RemoteConfiguration.h"
#include "sdk/RemoteConfig/RemoteValue.h"

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Component;
}

namespace Zandrix::RemoteConfig {

/// Marks one of a component's described fields as set by remote configuration.
struct RemoteConfigValueAttribute {
    std::string_view Member;
    std::string_view Key{}; ///< The member's name when empty.
};

/// A component with this base has its marked fields bound when the scene is scanned.
class RemoteConfigurableAttribute {
public:
    virtual ~RemoteConfigurableAttribute() = default;

    virtual std::vector<RemoteConfigValueAttribute> RemoteConfigValues() const = 0;
};

/// Keeps one field in step with one remote key.
class RemoteConfigBinding {
public:
    explicit RemoteConfigBinding(std::string_view key) : Key(key) {}
    virtual ~RemoteConfigBinding() = default;

    virtual void UpdateValue() = 0;
    /// Enters the field's first value among the defaults, once.
    virtual void RegisterSelfWith(Platform::RemoteConfiguration::Values& defaults) = 0;
    virtual std::string ToString() const = 0;

    const std::string Key;
};

/// `T` is the form in which the service is read.
template <class T>
class TypedRemoteConfigBinding : public RemoteConfigBinding {
public:
    TypedRemoteConfigBinding(std::string_view key, T defaultValue, std::function<void(const T&)> setter)
        : RemoteConfigBinding(key), DefaultValue(std::move(defaultValue)), Setter(std::move(setter)) {
        Setter(DefaultValue);
    }

    void UpdateValue() override { Setter(Getter()); }

    void RegisterSelfWith(Platform::RemoteConfiguration::Values& defaults) override {
        if (!std::exchange(hasRegistered, true)) {
            defaults[Key] = fmt::format("{}", DefaultValue);
        }
    }

    std::string ToString() const override {
        return fmt::format("RemoteConfigBinding(Name:{0}, DefaultValue:{1})", Key, DefaultValue);
    }

private:
    T Getter() const {
        T value = DefaultValue;
        ReadRemoteValue(Key, value);
        return value;
    }

    const T DefaultValue;
    const std::function<void(const T&)> Setter;
    bool hasRegistered = false;
};

using RemoteConfigBindingBool = TypedRemoteConfigBinding<bool>;
using RemoteConfigBindingDouble = TypedRemoteConfigBinding<double>;
using RemoteConfigBindingLong = TypedRemoteConfigBinding<std::int64_t>;
using RemoteConfigBindingString = TypedRemoteConfigBinding<std::string>;

namespace RemoteConfigBindingFactory {

/// Binds a described field that is a bool, a number or a text; throws for any other. The binding may outlive the
/// component.
std::unique_ptr<RemoteConfigBinding> Create(std::string_view key, Engine::Component& component,
                                            std::string_view member);

} // namespace RemoteConfigBindingFactory

} // namespace Zandrix::RemoteConfig
