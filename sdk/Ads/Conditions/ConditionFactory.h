/*
 * Offers the vocabulary for writing ad rules as nested calls. The leaf functions each make one
 * test, and `All` and `Any` join tests of any number into a group that is itself a condition, so
 * groups can be nested. The results are shared pointers to const objects, so one condition may
 * serve in several rules.
 */
#pragma once

#include "sdk/Ads/Conditions/Condition.h"
#include "sdk/Common/Calculator.h"
#include "sdk/Common/UnitTimeSpan.h"

namespace Zandrix::Conditions {

/// Builds conditions so that a rule reads as a sentence:
///
///     Any(IntervalFromOpen(20, atLeast), PlayCountFromOpen(4, atLeast))
namespace ConditionFactory {

using Calculator::CompareOperation;

// With no arguments the result is always satisfied. The same holds for `All(nullptr)`, since the
// null is dropped and leaves an empty group.
template <class... Members>
ConditionPtr All(Members... members) {
    // Each argument is converted to `ConditionPtr` on its own, so pointers to different condition
    // classes and a plain `nullptr` can stand in one call. The order of the arguments is the order
    // of asking, so cheap tests are best put first.
    return std::make_shared<AllCondition>(std::vector<ConditionPtr>{ConditionPtr(std::move(members))...});
}

// With no arguments, or with nulls only, the result is never satisfied, the opposite of `All`.
template <class... Members>
ConditionPtr Any(Members... members) {
    return std::make_shared<AnyCondition>(std::vector<ConditionPtr>{ConditionPtr(std::move(members))...});
}

ConditionPtr Satisfied();
ConditionPtr NonSatisfied();
ConditionPtr Not(ConditionPtr condition);
ConditionPtr Probability(float rate);
// For a test that has no class of its own. Whatever `func` captures by reference has to outlive
// the condition.
ConditionPtr Wrapped(std::function<bool()> func);

ConditionPtr PlayCountFromInstall(int count, CompareOperation compare);
ConditionPtr PlayCountFromLastInterstitialAd(int count, CompareOperation compare);
ConditionPtr PlayCountFromOpen(int count, CompareOperation compare);

ConditionPtr IntervalFromInstall(UnitTimeSpan span, CompareOperation compare);
ConditionPtr IntervalFromInstall(float seconds, CompareOperation compare);
ConditionPtr IntervalFromLastInterstitialAd(UnitTimeSpan span, CompareOperation compare);
ConditionPtr IntervalFromLastInterstitialAd(float seconds, CompareOperation compare);
ConditionPtr IntervalFromLastRewardAdSuccess(UnitTimeSpan span, CompareOperation compare);
ConditionPtr IntervalFromLastRewardAdSuccess(float seconds, CompareOperation compare);
ConditionPtr IntervalFromOpen(UnitTimeSpan span, CompareOperation compare);
ConditionPtr IntervalFromOpen(float seconds, CompareOperation compare);

} // namespace ConditionFactory

namespace DefaultConditionFactory {

/// Ten seconds since the last interstitial, and since the last reward.
ConditionPtr CreateDefaultConditionToShowInterstitalAds();

} // namespace DefaultConditionFactory

} // namespace Zandrix::Conditions
