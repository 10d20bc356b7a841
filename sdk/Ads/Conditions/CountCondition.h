#pragma once

#include "sdk/Ads/Conditions/Condition.h"
#include "sdk/Common/Calculator.h"

namespace Zandrix::Conditions {

/// Compares a number of games, on the left, with `count`. A game is a stage won or lost.
class CountCondition : public Condition {
public:
    CountCondition(int count, Calculator::CompareOperation compare) : count(count), compare(compare) {}

    std::string ToString() const override;
    bool IsSatisfied() const override { return Calculator::Calculate(Observe(), compare, count); }

private:
    virtual int Observe() const = 0;

    int count;
    Calculator::CompareOperation compare;
};

/// Games since the install.
class PlayCountFromInstallCondition : public CountCondition {
public:
    using CountCondition::CountCondition;

private:
    int Observe() const override;
};

/// Games since the last interstitial of this run was closed; before the first, since the install.
class PlayCountFromLastInterstitialAdCondition : public CountCondition {
public:
    using CountCondition::CountCondition;

private:
    int Observe() const override;
};

/// Games of this run.
class PlayCountFromOpenCondition : public CountCondition {
public:
    using CountCondition::CountCondition;

private:
    int Observe() const override;
};

} // namespace Zandrix::Conditions
