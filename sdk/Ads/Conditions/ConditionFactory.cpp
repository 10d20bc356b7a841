/*
 * Makes the condition objects behind the short factory names and builds the default rule for
 * interstitials from them. Each function returns a new shared object and evaluates nothing; counts
 * and times are read when the condition is asked. Time rules come in two forms, and the one in
 * seconds converts its number and calls the one that takes a `UnitTimeSpan`.
 */
#include "sdk/Ads/Conditions/ConditionFactory.h"

#include "sdk/Ads/Conditions/CountCondition.h"
#include "sdk/Ads/Conditions/IntervalCondition.h"

namespace Zandrix::Conditions {

namespace ConditionFactory {

ConditionPtr Satisfied() {
    return std::make_shared<SatisfiedCondition>();
}

ConditionPtr NonSatisfied() {
    return std::make_shared<NonSatisfiedCondition>();
}

// Accepts null, which gives a condition that is never satisfied.
ConditionPtr Not(ConditionPtr condition) {
    return std::make_shared<NotCondition>(std::move(condition));
}

ConditionPtr Probability(float rate) {
    return std::make_shared<ProbabilityCondition>(rate);
}

// The function is stored and runs at each `IsSatisfied`. An empty one is accepted here and throws
// `std::bad_function_call` when the condition is asked.
ConditionPtr Wrapped(std::function<bool()> func) {
    return std::make_shared<WrappedCondition>(std::move(func));
}

// The observed number stands on the left: a count of 3 with `GreaterThanOrEqualTo` is satisfied
// from the third game on.
ConditionPtr PlayCountFromInstall(int count, CompareOperation compare) {
    return std::make_shared<PlayCountFromInstallCondition>(count, compare);
}

ConditionPtr PlayCountFromLastInterstitialAd(int count, CompareOperation compare) {
    return std::make_shared<PlayCountFromLastInterstitialAdCondition>(count, compare);
}

ConditionPtr PlayCountFromOpen(int count, CompareOperation compare) {
    return std::make_shared<PlayCountFromOpenCondition>(count, compare);
}

ConditionPtr IntervalFromInstall(UnitTimeSpan span, CompareOperation compare) {
    return std::make_shared<IntervalFromInstallCondition>(span, compare);
}

// Overload resolution separates the two forms by the type of the first argument, so this call
// reaches the `UnitTimeSpan` form and does not call itself.
ConditionPtr IntervalFromInstall(float seconds, CompareOperation compare) {
    return IntervalFromInstall(UnitTimeSpan::CreateFromTotalSeconds(seconds), compare);
}

ConditionPtr IntervalFromLastInterstitialAd(UnitTimeSpan span, CompareOperation compare) {
    return std::make_shared<IntervalFromLastInterstitialAdCondition>(span, compare);
}

ConditionPtr IntervalFromLastInterstitialAd(float seconds, CompareOperation compare) {
    return IntervalFromLastInterstitialAd(UnitTimeSpan::CreateFromTotalSeconds(seconds), compare);
}

ConditionPtr IntervalFromLastRewardAdSuccess(UnitTimeSpan span, CompareOperation compare) {
    return std::make_shared<IntervalFromLastRewardAdSuccessCondition>(span, compare);
}

ConditionPtr IntervalFromLastRewardAdSuccess(float seconds, CompareOperation compare) {
    return IntervalFromLastRewardAdSuccess(UnitTimeSpan::CreateFromTotalSeconds(seconds), compare);
}

ConditionPtr IntervalFromOpen(UnitTimeSpan span, CompareOperation compare) {
    return std::make_shared<IntervalFromOpenCondition>(span, compare);
}

ConditionPtr IntervalFromOpen(float seconds, CompareOperation compare) {
    return IntervalFromOpen(UnitTimeSpan::CreateFromTotalSeconds(seconds), compare);
}

} // namespace ConditionFactory

ConditionPtr DefaultConditionFactory::CreateDefaultConditionToShowInterstitalAds() {
    using namespace ConditionFactory;
    // As a float it matches the overloads in seconds exactly.
    constexpr float restSeconds = 10;
    constexpr auto atLeast = CompareOperation::GreaterThanOrEqualTo;
    // Both rests have to be over. At 12 seconds after an interstitial but 4 after a reward, the
    // first test passes and the second fails, so the answer is no; exactly 10 counts as rested.
    // Before the first ad of a run both times are enormous, so this rule does not hold back the
    // first interstitial.
    return All(IntervalFromLastInterstitialAd(restSeconds, atLeast),
               IntervalFromLastRewardAdSuccess(restSeconds, atLeast));
}

} // namespace Zandrix::Conditions
