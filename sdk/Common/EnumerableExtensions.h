#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Random.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// Picking from lists. All chance comes from the app's generator.
namespace Zandrix::EnumerableExtensions {

inline constexpr int NoIndex = -1;

/// An index, each as likely as its weight. Negative weights count as 0; `NoIndex` when none is positive.
int GetRandomIndex(std::span<const float> rates);
int GetRandomIndex(std::span<const int> rates);
/// False, with an error logged, when a weight is negative.
bool IsValidRates(std::span<const float> rates);
bool IsValidRates(std::span<const int> rates);

/// The range that holds the value, which includes its lower bound. The bounds 10 and 20 make "0~10", "10~20" and "20~".
std::string GetGroupName(std::span<const int> groups, int value);
/// Whether there are bounds, each above the one before.
bool IsValidGroups(std::span<const int> groups);

template <class T>
std::optional<T> SampleOrDefault(const std::vector<T>& elements) {
    if (elements.empty()) {
        return std::nullopt;
    }
    return elements[Engine::Random::Shared().Range(0, static_cast<int>(elements.size()))];
}

/// Throws for an empty list.
template <class T>
T Sample(const std::vector<T>& elements) {
    return SampleOrDefault(elements).value();
}

/// Written out, because `std::shuffle` gives another order with each standard library.
template <class T>
std::vector<T> Shuffle(std::vector<T> elements) {
    for (int count = static_cast<int>(elements.size()); count > 1; --count) {
        std::swap(elements[count - 1], elements[Engine::Random::Shared().Range(0, count)]);
    }
    return elements;
}

/// The components that have not been destroyed.
template <class T>
std::vector<Engine::Ref<T>> Alives(std::vector<Engine::Ref<T>> elements) {
    std::erase_if(elements, [](const Engine::Ref<T>& element) { return !element; });
    return elements;
}

/// The scene objects that have not been destroyed.
template <class T>
std::vector<Engine::Ref<T>> AliveObjects(std::vector<Engine::Ref<T>> objects) {
    return Alives(std::move(objects));
}

} // namespace Zandrix::EnumerableExtensions
