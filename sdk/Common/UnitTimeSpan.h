#pragma once

#include "engine/core/data/Fields.h"

#include <chrono>
#include <compare>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zandrix {

/// A span of the time of day. Every whole-number duration of `std::chrono` converts to it.
using TimeSpan = std::chrono::system_clock::duration;

/// A text that does not have the expected form.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A time span that remembers the unit that it was given in. In data: `{ "unit": "Seconds", "value": 30 }`.
class UnitTimeSpan {
public:
    enum class TimeUnit { Weeks = 0, Days = 1, Hours = 2, Minutes = 3, Seconds = 4, Milliseconds = 5 };

    static const UnitTimeSpan Zero;
    static const UnitTimeSpan OneYear;

    static void Describe(Engine::Fields<UnitTimeSpan>& fields) {
        fields.Add("unit", &UnitTimeSpan::unit).Add("value", &UnitTimeSpan::value);
    }

    constexpr UnitTimeSpan() = default;
    constexpr UnitTimeSpan(TimeUnit unit, float value) : unit(unit), value(value) {}
    /// In seconds.
    explicit UnitTimeSpan(TimeSpan span);

    static constexpr UnitTimeSpan CreateFromTotalWeeks(float value) { return {TimeUnit::Weeks, value}; }
    static constexpr UnitTimeSpan CreateFromTotalDays(float value) { return {TimeUnit::Days, value}; }
    static constexpr UnitTimeSpan CreateFromTotalHours(float value) { return {TimeUnit::Hours, value}; }
    static constexpr UnitTimeSpan CreateFromTotalMinutes(float value) { return {TimeUnit::Minutes, value}; }
    static constexpr UnitTimeSpan CreateFromTotalSeconds(float value) { return {TimeUnit::Seconds, value}; }
    static constexpr UnitTimeSpan CreateFromTotalMilliseconds(float value) { return {TimeUnit::Milliseconds, value}; }

    /// Reads a number and a unit's letter or word: "90s", "1.5 h", "2 Weeks". Throws `FormatError`.
    static UnitTimeSpan Parse(std::string_view text);
    static std::optional<UnitTimeSpan> TryParse(std::string_view text);

    TimeUnit Unit() const { return unit; }
    float Value() const { return value; }

    /// To the millisecond, and at most a century either way, so that it can be added to a time of day.
    TimeSpan ToTimeSpan() const;
    float ToTotalSeconds() const { return ToTimeUnit(TimeUnit::Seconds); }
    /// The amount in another unit.
    float ToTimeUnit(TimeUnit other) const;
    /// "1,200.00s"
    std::string ToString() const;

    void ConvertTo(TimeUnit other) { *this = {other, ToTimeUnit(other)}; }
    void ConvertToSeconds() { ConvertTo(TimeUnit::Seconds); }
    /// Changes to the unit that reads best for its size.
    void ConvertToProperTimeUnit(bool useWeek = false);

    bool operator==(TimeSpan other) const { return ToTimeSpan() == other; }
    bool operator==(const UnitTimeSpan& other) const { return *this == other.ToTimeSpan(); }
    std::weak_ordering operator<=>(TimeSpan other) const { return ToTimeSpan() <=> other; }
    std::weak_ordering operator<=>(const UnitTimeSpan& other) const { return *this <=> other.ToTimeSpan(); }

private:
    TimeUnit unit = TimeUnit::Seconds;
    float value = 0;
};

inline constexpr UnitTimeSpan UnitTimeSpan::Zero{TimeUnit::Seconds, 0};
inline constexpr UnitTimeSpan UnitTimeSpan::OneYear{TimeUnit::Days, 365};

} // namespace Zandrix

template <>
struct std::hash<Zandrix::UnitTimeSpan> {
    std::size_t operator()(const Zandrix::UnitTimeSpan& span) const {
        return std::hash<Zandrix::TimeSpan::rep>{}(span.ToTimeSpan().count());
    }
};
