#pragma once

#include "platform/EventValue.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zandrix::Analytics {

/// In the order of the alternatives of `Platform::EventValue`.
enum class ParameterType { Text = 0, Int = 1, Long = 2, Float = 3, Double = 4, Bool = 5 };

/// One value for each parameter of a key, in order.
using EventValues = std::vector<Platform::EventValue>;

/// A number in its shortest form; a bool as "True" or "False".
std::string ToText(const Platform::EventValue& value);
/// Appends the parameter, or replaces the value of the one that has its name.
void SetParameter(Platform::EventParameters& parameters, std::string_view name, Platform::EventValue value);

/// Describes an analytics event: its name, and the names and types of its parameters. The names are cleaned when the
/// key is made. Two keys are the same only when they are one object, even if their names are equal.
class IEventKey {
public:
    IEventKey(const IEventKey&) = delete;
    IEventKey& operator=(const IEventKey&) = delete;

    const std::string& EventName() const { return eventName; }
    int ParameterCount() const { return static_cast<int>(parameterNames.size()); }
    const std::vector<std::string>& ParameterNames() const { return parameterNames; }
    const std::vector<ParameterType>& ParameterTypes() const { return parameterTypes; }
    int MainParamIndex() const { return 0; }

protected:
    IEventKey(std::string_view name, std::initializer_list<std::string_view> names, std::vector<ParameterType> types);
    ~IEventKey() = default;

private:
    std::string eventName;
    std::vector<std::string> parameterNames;
    std::vector<ParameterType> parameterTypes;
};

/// What a sender passes for a parameter of type `T`.
template <class T>
using EventArgument = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;

/// A key whose parameters have the types `T`, so that the compiler checks what is sent with it:
///
///     const EventKey<std::string, bool> endKey{"stage_end", "level_name", "success"};
template <class... T>
class EventKey : public IEventKey {
    template <class>
    using NameOf = std::string_view;

public:
    explicit EventKey(std::string_view name, NameOf<T>... names)
        : IEventKey(name, {names...}, {static_cast<ParameterType>(Platform::EventValue(T{}).index())...}) {}
};

} // namespace Zandrix::Analytics
