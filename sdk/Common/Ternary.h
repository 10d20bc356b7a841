/*
 * Gives a flag a third state, for a value not known yet, with tests and logic that respect it. The
 * undefined state is 0, so a value-initialised flag starts out undefined.
 */
#pragma once

#include <stdexcept>

namespace Zandrix {

/// A flag that may not be known yet.
enum class Ternary { False = -1, Undefined = 0, True = 1 };

constexpr Ternary ToTernary(bool value) {
    return value ? Ternary::True : Ternary::False;
}

constexpr void Set(Ternary& flag, bool value) {
    flag = ToTernary(value);
}

constexpr bool IsUndefined(Ternary flag) {
    return flag == Ternary::Undefined;
}

constexpr bool IsDefined(Ternary flag) {
    return flag != Ternary::Undefined;
}

constexpr bool IsTrue(Ternary flag) {
    return flag == Ternary::True;
}

// Unlike IsFalse(), this also holds for an undefined flag; IsNotFalse() mirrors it.
constexpr bool IsNotTrue(Ternary flag) {
    return flag != Ternary::True;
}

constexpr bool IsFalse(Ternary flag) {
    return flag == Ternary::False;
}

constexpr bool IsNotFalse(Ternary flag) {
    return flag != Ternary::False;
}

/// Throws `std::logic_error` for an undefined flag.
constexpr bool Value(Ternary flag) {
    // In a constant expression, reaching the throw is a compile error instead.
    if (IsUndefined(flag)) {
        throw std::logic_error("An undefined Ternary has no value");
    }
    return IsTrue(flag);
}

// An undefined operand gives an undefined result, whatever the other is.

constexpr Ternary Not(Ternary flag) {
    return IsDefined(flag) ? ToTernary(IsFalse(flag)) : Ternary::Undefined;
}

// Both operands must be known, even where one would settle the matter: False with Undefined gives
// Undefined, not False. Or() treats True with Undefined likewise.
constexpr Ternary And(Ternary left, Ternary right) {
    return IsDefined(left) && IsDefined(right) ? ToTernary(IsTrue(left) && IsTrue(right)) : Ternary::Undefined;
}

constexpr Ternary Or(Ternary left, Ternary right) {
    return IsDefined(left) && IsDefined(right) ? ToTernary(IsTrue(left) || IsTrue(right)) : Ternary::Undefined;
}

constexpr Ternary Xor(Ternary left, Ternary right) {
    // With the undefined state ruled out, two flags differ exactly when one of them is true.
    return IsDefined(left) && IsDefined(right) ? ToTernary(left != right) : Ternary::Undefined;
}

} // namespace Zandrix
