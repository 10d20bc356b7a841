/*
 * Applies an operator that is chosen at run time to two operands. The template compares two
 * values, and the boolean overload joins two conditions, so results of the first can be fed to the
 * second.
 */
#pragma once

#include <array>
#include <string_view>

/// Operators as values, for conditions that settings spell out. An unknown one is logged, and gives false or "".
namespace Zandrix::Calculator {

// The numbers index the spelling tables, so a new operator needs an entry at the same place in
// both.
enum class CompareOperation {
    Equal = 0,
    NotEqual = 1,
    Greater = 2,
    Less = 3,
    GreaterThanOrEqualTo = 4,
    LessThanOrEqualTo = 5,
};

enum class BooleanOperation { And = 0, Or = 1, Xor = 2 };

inline constexpr std::array<std::string_view, 6> MarkStringListOfCompareOp{"==", "!=", ">", "<", ">=", "<="};

namespace Detail {
void LogUnexpected(int operation);
} // namespace Detail

// All six operators must compile for the two types, whichever is used at run time. 5 and 5 with
// `GreaterThanOrEqualTo` give true.
template <class Left, class Right>
bool Calculate(const Left& left, CompareOperation operation, const Right& right) {
    switch (operation) {
    case CompareOperation::Equal:
        return left == right;
    case CompareOperation::NotEqual:
        return left != right;
    case CompareOperation::Greater:
        return left > right;
    case CompareOperation::Less:
        return left < right;
    case CompareOperation::GreaterThanOrEqualTo:
        return left >= right;
    case CompareOperation::LessThanOrEqualTo:
        return left <= right;
    }
    Detail::LogUnexpected(static_cast<int>(operation));
    return false;
}

bool Calculate(bool left, BooleanOperation operation, bool right);

/// "GTE"
std::string_view ToShortString(CompareOperation operation);
/// ">="
std::string_view ToMarkString(CompareOperation operation);

} // namespace Zandrix::Calculator
