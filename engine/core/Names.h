#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

// The names of types and enumerators as they stand in the source, so that no table has to repeat them.
namespace Engine {

namespace Detail {

/// The text of the one template argument in a function's signature.
constexpr std::string_view ArgumentIn(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    return signature.substr(0, signature.find_first_of(";]"));
}

constexpr std::string_view Unqualified(std::string_view name) {
    const auto scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
    constexpr std::string_view text = ArgumentIn(__PRETTY_FUNCTION__);
    // A value with no enumerator is printed as a cast number.
    constexpr std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name.front() == '-' || (name.front() >= '0' && name.front() <= '9') ? std::string_view{} : name;
}

inline constexpr int LowestEnumerator = -1;
inline constexpr int EnumeratorCount = 42;

template <class E>
inline constexpr auto EnumeratorNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<E>(Index + LowestEnumerator)>()...};
}
(std::make_integer_sequence<int, EnumeratorCount>{});

} // namespace Detail

/// With its namespaces: "Engine::Curve".
template <class T>
constexpr std::string_view FullTypeName() {
    return Detail::ArgumentIn(__PRETTY_FUNCTION__);
}

/// The same for a type that is known only at run time.
std::string FullTypeName(const std::type_info& type);

/// Without its namespaces: "Curve".
template <class T>
constexpr std::string_view TypeName() {
    return Detail::Unqualified(FullTypeName<T>());
}

/// The name of an enumerator whose value is in -1..40; empty for any other value.
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - Detail::LowestEnumerator;
    return index >= 0 && index < Detail::EnumeratorCount ? Detail::EnumeratorNames<E>[index] : std::string_view{};
}

} // namespace Engine
