#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace Zandrix {

/// The sum, or the end of the type's range that it would pass. For stored counts, which a file may give any value.
template <std::signed_integral T>
constexpr T CappedSum(T total, std::type_identity_t<T> change) {
    using Limits = std::numeric_limits<T>;
    if (change > 0) {
        return total > Limits::max() - change ? Limits::max() : total + change;
    }
    return total < Limits::min() - change ? Limits::min() : total + change;
}

} // namespace Zandrix
