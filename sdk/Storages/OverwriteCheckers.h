#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace Zandrix::Storages {

/// Decides whether a stored value gives way to a new one.
template <class T>
class OverwriteChecker {
public:
    virtual ~OverwriteChecker() = default;

    virtual bool NeedOverwrite(const T& onStorage, const T& passed) const = 0;
};

template <class T>
class WithFuncOverwriteChcker : public OverwriteChecker<T> {
public:
    /// `rule` takes the stored value and then the new one.
    explicit WithFuncOverwriteChcker(std::function<bool(const T&, const T&)> rule) : rule(std::move(rule)) {}

    bool NeedOverwrite(const T& onStorage, const T& passed) const override { return rule(onStorage, passed); }

private:
    std::function<bool(const T&, const T&)> rule;
};

/// Each is named for what the new value must be.
namespace OverwriteCheckers {

inline constexpr float EPSILONf = 1e-8f;
inline constexpr double EPSILON = 1e-8;

inline const WithFuncOverwriteChcker<int> IntGreater{std::less{}};
inline const WithFuncOverwriteChcker<std::int64_t> LongGreater{std::less{}};
inline const WithFuncOverwriteChcker<float> FloatGreater{std::less{}};
inline const WithFuncOverwriteChcker<double> DoubleGreater{std::less{}};

inline const WithFuncOverwriteChcker<int> IntLess{std::greater{}};
inline const WithFuncOverwriteChcker<std::int64_t> LongLess{std::greater{}};
inline const WithFuncOverwriteChcker<float> FloatLess{std::greater{}};
inline const WithFuncOverwriteChcker<double> DoubleLess{std::greater{}};

inline const WithFuncOverwriteChcker<int> IntNotSame{std::not_equal_to{}};
inline const WithFuncOverwriteChcker<std::int64_t> LongNotSame{std::not_equal_to{}};
inline const WithFuncOverwriteChcker<std::string> StringNotSame{std::not_equal_to{}};
inline const WithFuncOverwriteChcker<float> FloatNotSame{
    [](float onStorage, float passed) { return std::abs(passed - onStorage) > EPSILONf; }};
inline const WithFuncOverwriteChcker<double> DoubleNotSame{
    [](double onStorage, double passed) { return std::abs(passed - onStorage) > EPSILON; }};

} // namespace OverwriteCheckers

} // namespace Zandrix::Storages
