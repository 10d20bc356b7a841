/*
 * Draws weighted indices and names the range a number falls into, with a check for each kind of
 * input. The int overloads copy their weights to floats and use the float versions.
 */
#include "sdk/Common/EnumerableExtensions.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <functional>

namespace Zandrix::EnumerableExtensions {

int GetRandomIndex(std::span<const float> rates) {
    float total = 0;
    for (const float rate : rates) {
        total += std::max(rate, 0.f);
    }
    if (total <= 0) {
        return NoIndex;
    }
    // With the weights 1, 0 and 3, a random value of 0.25 makes 1 and picks index 0; 0.5 makes 2
    // and picks index 2.
    const float drawn = Engine::Random::Shared().Value() * total;
    float sum = 0;
    for (int index = 0; index < std::ssize(rates); ++index) {
        // Skipping these keeps a draw of exactly 0 from picking a leading weight of 0.
        if (rates[index] > 0) {
            sum += rates[index];
            if (drawn <= sum) {
                return index;
            }
        }
    }
    return NoIndex;
}

int GetRandomIndex(std::span<const int> rates) {
    return GetRandomIndex(std::vector<float>(rates.begin(), rates.end()));
}

bool IsValidRates(std::span<const float> rates) {
    if (std::ranges::any_of(rates, [](float rate) { return rate < 0; })) {
        Engine::Log::Error("配列の中に負の値が存在します。");
        return false;
    }
    return true;
}

bool IsValidRates(std::span<const int> rates) {
    return IsValidRates(std::vector<float>(rates.begin(), rates.end()));
}

std::string GetGroupName(std::span<const int> groups, int value) {
    // Finds the first bound above the value, which needs ascending bounds. With no bounds at all
    // the name is "0~".
    const auto upper = std::ranges::upper_bound(groups, value);
    const int lower = upper == groups.begin() ? 0 : *std::prev(upper);
    return upper == groups.end() ? fmt::format("{}~", lower) : fmt::format("{}~{}", lower, *upper);
}

bool IsValidGroups(std::span<const int> groups) {
    // Looks for neighbours that do not rise, so 10, 20, 20 is refused.
    return !groups.empty() && std::ranges::adjacent_find(groups, std::greater_equal{}) == groups.end();
}

} // namespace Zandrix::EnumerableExtensions
