#pragma once

#include "sdk/Ads/Conditions/Condition.h"
#include "sdk/Common/Calculator.h"
#include "sdk/Common/UnitTimeSpan.h"

namespace Zandrix::Conditions {

/// Compares a time that has passed, on the left, with `span`.
class IntervalCondition : public Condition {
public:
    IntervalCondition(UnitTimeSpan span, Calculator::CompareOperation compare) : span(span), compare(compare) {}

    std::string ToString() const override;
    bool IsSatisfied() const override { return Calculator::Calculate(Observe(), compare, span.ToTimeSpan()); }

private:
    virtual TimeSpan Observe() const = 0;

    UnitTimeSpan span;
    Calculator::CompareOperation compare;
};

/// Time since the first login.
class IntervalFromInstallCondition : public IntervalCondition {
public:
    using IntervalCondition::IntervalCondition;

private:
    TimeSpan Observe() const override;
};

/// Time since the last interstitial of this run was closed; enormous before the first.
class IntervalFromLastInterstitialAdCondition : public IntervalCondition {
public:
    using IntervalCondition::IntervalCondition;

private:
    TimeSpan Observe() const override;
};

/// Time since the last reward of this run was paid; enormous before the first.
class IntervalFromLastRewardAdSuccessCondition : public IntervalCondition {
public:
    using IntervalCondition::IntervalCondition;

private:
    TimeSpan Observe() const override;
};

/// Game time since the app started.
class IntervalFromOpenCondition : public IntervalCondition {
public:
    using IntervalCondition::IntervalCondition;

private:
    TimeSpan Observe() const override;
};

} // namespace Zandrix::Conditions
