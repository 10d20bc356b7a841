/*
 * Works out boolean conditions, and spells comparison operators from tables that are indexed by
 * the operator's number. Both paths report a number they do not know through
 * `Detail::LogUnexpected`.
 */
#include "sdk/Common/Calculator.h"

#include "engine/core/Log.h"

#include <span>

namespace Zandrix::Calculator {

namespace {

// Stands in the order of `CompareOperation`: number 4, `GreaterThanOrEqualTo`, finds "GTE".
constexpr std::array<std::string_view, 6> ShortStrings{"EQ", "NOT", "GT", "LT", "GTE", "LTE"};

std::string_view Spell(CompareOperation operation, std::span<const std::string_view> spellings) {
    const int index = static_cast<int>(operation);
    // An enum can hold a number that has no enumerator, so the range is tested before the table is
    // read.
    if (index < 0 || index >= std::ssize(spellings)) {
        Detail::LogUnexpected(index);
        return {};
    }
    return spellings[index];
}

} // namespace

void Detail::LogUnexpected(int operation) {
    Engine::Log::Error("unexpected operation type {}", operation);
}

bool Calculate(bool left, BooleanOperation operation, bool right) {
    switch (operation) {
    case BooleanOperation::And:
        return left && right;
    case BooleanOperation::Or:
        return left || right;
    case BooleanOperation::Xor:
        return left != right;
    }
    Detail::LogUnexpected(static_cast<int>(operation));
    return false;
}

std::string_view ToShortString(CompareOperation operation) {
    return Spell(operation, ShortStrings);
}

std::string_view ToMarkString(CompareOperation operation) {
    return Spell(operation, MarkStringListOfCompareOp);
}

} // namespace Zandrix::Calculator
