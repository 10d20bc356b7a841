/*
 * Ranks a dotted version against the engine's, part by part, until one part differs. Each part
 * becomes a tuple of number, lower-cased letters and number, compared in that order, so "1.0.0"
 * ranks below "1.0.0f1": no letters sort before "f".
 */
#include "sdk/Common/ZandrixVersion.h"

#include "sdk/Storages/TextValue.h"

#include <algorithm>
#include <compare>
#include <tuple>

namespace Zandrix::ZandrixVersion {

namespace {

/// "3F1" gives 3, "f" and 1; "3" gives 3, "" and 0.
std::tuple<int, std::string, int> Dissect(std::string_view part) {
    constexpr std::string_view Digits = "0123456789";
    // A search that finds nothing gives npos, on which substr would throw; the length in its place
    // makes the missing pieces empty.
    const std::size_t letters = std::min(part.find_first_not_of(Digits), part.size());
    const std::size_t tail = std::min(part.find_first_of(Digits, letters), part.size());
    return {Storages::FromText<int>(part.substr(0, letters)).value_or(0),
            Storages::LowerCased(part.substr(letters, tail - letters)),
            Storages::FromText<int>(part.substr(tail)).value_or(0)};
}

} // namespace

int CompareToCurrentEngineVersion(std::string_view target) {
    const auto theirs = Storages::Split(target, '.');
    const auto ours = Storages::Split(CurrentEngineVersion, '.');
    for (std::size_t index = 0; index < std::min(theirs.size(), ours.size()); ++index) {
        if (const auto order = Dissect(theirs[index]) <=> Dissect(ours[index]); std::is_neq(order)) {
            return std::is_lt(order) ? -1 : 1;
        }
    }
    return 0;
}

} // namespace Zandrix::ZandrixVersion
