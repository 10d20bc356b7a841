/*
 * Checks how show conditions evaluate, combine and print themselves, and how the ad manager
 * applies them by key. Play counts are raised on both sides of a restart, so that counts since the
 * install and since the opening differ. The conditions are then run through two tables, one for
 * those that hold and one for those that don't.
 */
#include "sdk/Ads/Conditions/ConditionFactory.h"

#include "sdk/Ads/AdManager.h"
#include "sdk/User/UserDataManager.h"
#include "tests/support/SdkTest.h"

using namespace Zandrix;
using namespace Zandrix::Conditions::ConditionFactory;
using enum CompareOperation;

namespace {

using ConditionTest = SdkTest;

TEST_F(ConditionTest, ConditionsCombineAndCompareWhatTheyObserveWithTheirThreshold) {
    User::UserDataManager::Instance().IncrementGamePlayCount(true, 3);
    // Three plays before the restart and two after it give 5 since the install but 2 since the
    // opening.
    Restart();
    User::UserDataManager::Instance().IncrementGamePlayCount(false, 2);
    // The comma makes the lambda return true after recording the failure. All(NonSatisfied(),
    // neverAsked) would be false either way, so the recorded failure is what reveals a needless
    // question.
    const auto neverAsked = Wrapped([] { return ADD_FAILURE() << "asked after the answer was known", true; });

    // An empty All holds and an empty Any doesn't, which is why Not(Any()) belongs here. A null
    // member of All is passed over, while Not(nullptr) in the next table doesn't hold.
    for (const auto& satisfied :
         {All(), All(nullptr, Satisfied()), Any(Satisfied(), neverAsked), Not(Any()), Probability(1.5f),
          PlayCountFromInstall(5, Equal), PlayCountFromOpen(2, Equal), PlayCountFromLastInterstitialAd(4, Greater),
          IntervalFromOpen(1, Less), IntervalFromLastInterstitialAd(UnitTimeSpan::OneYear, Greater)}) {
        EXPECT_TRUE(satisfied->IsSatisfied()) << satisfied->ToString();
    }
    for (const auto& unsatisfied : {Any(), All(NonSatisfied(), neverAsked), Not(nullptr), Probability(0),
                                    Probability(-1), IntervalFromInstall(60, GreaterThanOrEqualTo)}) {
        EXPECT_FALSE(unsatisfied->IsSatisfied()) << unsatisfied->ToString();
    }
    EXPECT_EQ(Any(PlayCountFromOpen(4, Less), Not(IntervalFromOpen(20, Greater)))->ToString(),
              "[AnyCondition([CountCondition<4],[NotCondition[IntervalCondition>20.00s]])]");
}

TEST_F(ConditionTest, AKeyKeepsItsLatestConditionAndTheEmptyKeyHasNone) {
    Ads::AdManager& ads = Ads::AdManager::Instance();
    ads.SetConditionToShow("Key", Satisfied());
    ads.SetConditionToShow("Key", NonSatisfied());
    // Setting null leaves the earlier condition in force, so "Key" is still refused below.
    ads.SetConditionToShow("Key", nullptr);
    ads.SetConditionToShow("", NonSatisfied());
    EXPECT_FALSE(ads.ShouldShowAd("Key"));
    EXPECT_TRUE(ads.ShouldShowAd(""));
}

} // namespace
