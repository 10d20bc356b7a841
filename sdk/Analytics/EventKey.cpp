/*
 * Turns event values into text, merges parameters by name and builds event keys from cleaned
 * names.
 */
#include "sdk/Analytics/EventKey.h"

#include "sdk/Analytics/EventKeyValidator.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zandrix::Analytics {

std::string ToText(const Platform::EventValue& value) {
    // Bools are taken out first because fmt would write them in lower case, as "true" and "false".
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void SetParameter(Platform::EventParameters& parameters, std::string_view name, Platform::EventValue value) {
    const auto earlier = std::ranges::find(parameters, name, &Platform::EventParameter::name);
    if (earlier != parameters.end()) {
        earlier->value = std::move(value);
    } else {
        parameters.push_back({std::string(name), std::move(value)});
    }
}

IEventKey::IEventKey(std::string_view name, std::initializer_list<std::string_view> names,
                     std::vector<ParameterType> types)
    : eventName(EventKeyValidator::Validate(name).validName), parameterTypes(std::move(types)) {
    // Two names that clean to the same text both stay in the list, so index i still matches the
    // type and the value at i.
    for (const std::string_view parameter : names) {
        parameterNames.push_back(EventKeyValidator::Validate(parameter).validName);
    }
}

} // namespace Zandrix::Analytics
