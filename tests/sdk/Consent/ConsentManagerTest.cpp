#include "sdk/Consent/ConsentManager.h"

#include "engine/core/Preferences.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Analytics/AdjustAnalytics.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Consent/ConsentChecker.h"
#include "sdk/Consent/UserPrivacy.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "services/consent/LocalConsentPlatform.h"
#include "tests/support/SdkTest.h"

#include <ranges>

using namespace Zandrix;
using namespace Zandrix::Consent;
using namespace testing;
using namespace std::chrono;
using Texts = std::vector<std::string>;

namespace {

class ConsentManagerTest : public SdkTest {
protected:
    void SetUp() override {
        host.info.region = "DE";
        host.info.utcOffset = 1h;
        LetMediationAsk(false);
        Boot();
    }

    static ConsentManager& Manager() { return ConsentManager::Instance(); }
    static bool Shows(std::string_view name) { return static_cast<bool>(Engine::Scene::Instance().Find(name)); }

    void LetMediationAsk(bool asks) {
        PatchAsset("Settings/AdManager", fmt::format(R"({{"UsesApplovinConsentFlow": {}}})", asks));
    }

    void TapWhenShown(std::string_view button) {
        ASSERT_TRUE(RunUntil([button] { return CanTap(button); })) << button;
        TapOn(button);
        Step(10);
    }

    void GiveConsent() {
        Manager().Activate([this] { ++finishes; });
        TapWhenShown("Accept");
        TapWhenShown("ConsentFormAccept");
    }

    int finishes = 0;
};

/// How a user who accepted everything at start-up ends a review of the platform's form.
struct Review {
    const char* name;
    int button;             ///< Of the alert that offers the review.
    const char* formAnswer; ///< Empty where the form does not show.
    bool formFails;
    bool updated;  ///< What the review reports.
    bool consents; ///< What the services are to read afterwards.
};

void PrintTo(const Review& review, std::ostream* out) {
    *out << review.name;
}

/// Starts up in Germany, where the form is required, on the consent path that the parameter names.
class ConsentReviewTest : public ConsentManagerTest, public WithParamInterface<std::tuple<Review, bool>> {
protected:
    void SetUp() override {
        host.info.region = "DE";
        LetMediationAsk(std::get<1>(GetParam()));
        Boot();
    }
};

/// A user in Germany who accepted all at start-up, on the consent path that the parameter names, asks for two reviews
/// at once.
class TwoReviewsTest : public ConsentManagerTest, public WithParamInterface<bool> {
protected:
    void SetUp() override {
        host.info.region = "DE";
        LetMediationAsk(GetParam());
        Boot();
        StartSdk();
        if (!GetParam()) {
            TapWhenShown("Accept"); // the pre-consent dialog
        }
        TapWhenShown("ConsentFormAccept");
        ASSERT_TRUE(RunUntil([] { return Analytics::AdjustAnalytics::Instance().IsActivated(); }));
    }

    /// Offers a review; `PressReset` presses the button of its alert that starts it.
    void Review() {
        Manager().UpdateConsentManagementPlatformStatus([this](bool done) { results.push_back(done); });
    }
    void PressReset(std::size_t review) { host.alerts.at(alertsBefore + review).press(0); }

    std::size_t alertsBefore = host.alerts.size();
    std::vector<bool> results;
};

/// A user in Germany who answered the form at the previous start, accepting or refusing as the second parameter says,
/// and starts the app again, on the consent path that the first parameter names. Asked to review, the user gives the
/// other answer.
class EarlyReviewTest : public ConsentManagerTest, public WithParamInterface<std::tuple<bool, bool>> {
protected:
    void SetUp() override {
        host.info.region = "DE";
        LetMediationAsk(std::get<0>(GetParam()));
        Boot();
        formAnswer = RefusedBefore() ? "ConsentFormRefuse" : "ConsentFormAccept";
        StartSdk();
        ASSERT_TRUE(RunUntil([this] { return AnswerWhatAsks() && HasStarted(); }));
        Restart();
        formAnswer = RefusedBefore() ? "ConsentFormAccept" : "ConsentFormRefuse";
        formsBefore = Forms();
        mediationCallsBefore = JournalEntries("ad-mediation").size();
    }

    static bool RefusedBefore() { return std::get<1>(GetParam()); }

    static bool HasStarted() {
        return Analytics::FirebaseAnalytics::Instance().IsActivated() && Ads::AdManager::Instance().IsInitedAdUnits() &&
               Analytics::AdjustAnalytics::Instance().IsActivated();
    }

    /// Resets the answer where the alert offers it, gives `formAnswer` on the form once it has read it, and accepts
    /// every dialog of the app's. Always true, so that it can run inside a wait.
    bool AnswerWhatAsks() {
        for (; pressedAlerts < host.alerts.size(); ++pressedAlerts) {
            alertsBeforeStart += !Manager().IsActivated();
            if (failsReviewForm) {
                Local<Services::LocalConsentPlatform>().form.Fail();
            }
            host.alerts[pressedAlerts].press(0);
        }
        if (CanTap("Accept")) {
            TapOn("Accept");
        }
        readingFrames = CanTap(formAnswer) ? readingFrames + 1 : 0;
        if (readingFrames > framesToRead) {
            TapOn(formAnswer);
        }
        return true;
    }

    /// How many times the form has shown, over all runs.
    std::size_t Forms() { return JournalEntries("consent", "showForm").size(); }

    /// Asks for a review, answers all that asks until the services have started and the review has ended, and
    /// checks that the review showed the form once and left the reviewed answer where everyone reads it.
    void ReviewAndCheck(const std::function<void()>& beforeReview) {
        std::vector<bool> results;
        beforeReview();
        Manager().UpdateConsentManagementPlatformStatus([&](bool done) { results.push_back(done); });
        EXPECT_TRUE(RunUntil([&] { return AnswerWhatAsks() && HasStarted() && !results.empty(); }))
            << "analytics " << Analytics::FirebaseAnalytics::Instance().IsActivated() << ", ad units "
            << Ads::AdManager::Instance().IsInitedAdUnits() << ", attribution "
            << Analytics::AdjustAnalytics::Instance().IsActivated();
        Step(10);

        const bool consents = RefusedBefore();
        EXPECT_EQ(alertsBeforeStart, 0);
        EXPECT_THAT(results, ElementsAre(true));
        EXPECT_EQ(Forms() - formsBefore, 1);
        EXPECT_FALSE(Shows("Background"));
        ExpectEveryServiceTold(consents);
        if (startsWithReviewedAnswer) {
            const std::string told = consents ? "true" : "false";
            std::string toldAtStart;
            for (const Engine::Reader& entry :
                 JournalEntries("ad-mediation") | std::views::drop(mediationCallsBefore)) {
                if (entry["call"].AsString() == "initialize") {
                    break;
                }
                if (entry["call"].AsString() == "setHasUserConsent") {
                    toldAtStart = entry["value"].ToJson();
                }
            }
            EXPECT_EQ(toldAtStart, told) << "what the ad mediation knows as it starts";
        }

        // The next start finds the answer stored, and it can be reviewed again.
        Restart();
        StartSdk();
        ASSERT_TRUE(RunUntil([&] { return AnswerWhatAsks() && HasStarted(); }));
        EXPECT_EQ(Manager().GetConsentToConsentManagementPlatform(), ConsentManagementPlatformStatus::Obtained);
        EXPECT_TRUE(Manager().CanUpdateConsentManagementPlatformStatus());
    }

    /// Asks for a review whose form fails to load, though any later form would, answers all else that asks until the
    /// services have started and the review has ended, and checks that every service keeps the answer that stood: in
    /// this run, and at the next start, which asks for nothing.
    void FailedReviewAndCheck(const std::function<void()>& beforeReview) {
        const std::string stored = IOUtility::EncryptedPrefs::LoadEncryptedString("consent");
        const auto expectTheAnswerThatStood = [&] {
            EXPECT_EQ(Forms(), formsBefore);
            EXPECT_EQ(IOUtility::EncryptedPrefs::LoadEncryptedString("consent"), stored);
            ExpectEveryServiceTold(!RefusedBefore());
        };
        std::vector<bool> results;
        beforeReview();
        failsReviewForm = true;
        Manager().UpdateConsentManagementPlatformStatus([&](bool done) {
            results.push_back(done);
            Local<Services::LocalConsentPlatform>().form.Recover();
        });
        EXPECT_TRUE(RunUntil([&] { return AnswerWhatAsks() && HasStarted() && !results.empty(); }));
        failsReviewForm = false;
        Step(10);
        EXPECT_THAT(results, ElementsAre(false));
        expectTheAnswerThatStood();

        Restart();
        StartSdk();
        ASSERT_TRUE(RunUntil([&] { return AnswerWhatAsks() && HasStarted(); }));
        Step(10);
        SCOPED_TRACE("at the next start");
        expectTheAnswerThatStood();
    }

    /// Checks that the stored answer, the platform's, the mediation's checker and what the ad mediation and the
    /// attribution service were told last all say whether the user consents.
    void ExpectEveryServiceTold(bool consents) {
        EXPECT_EQ(Manager().GetConsentToConsentManagementPlatform(), ConsentManagementPlatformStatus::Obtained);
        EXPECT_EQ(ConsentManager::HasRefusedOnPlatform(), !consents);
        EXPECT_EQ(ApplovinConsentChecker::Instance().GetConsent(),
                  consents ? ConsentChecker::Status::Consented : ConsentChecker::Status::Denied);
        const std::string told = consents ? "true" : "false";
        EXPECT_EQ(JournalValues("ad-mediation", "value", "setHasUserConsent").back(), told);
        EXPECT_EQ(JournalValues("attribution", "granted", "measurementConsent").back(), told);
    }

    const char* formAnswer = nullptr;
    int framesToRead = 60; ///< How long the user reads the form before answering it.
    int readingFrames = 0;
    std::size_t pressedAlerts = 0;
    int alertsBeforeStart = 0;
    std::size_t formsBefore = 0;
    std::size_t mediationCallsBefore = 0;
    /// Where the review is asked for while the start-up's flow runs, the services start with the reviewed answer.
    bool startsWithReviewedAnswer = false;
    bool failsReviewForm = false; ///< From the alert that offers the review on.
};

/// A platform that has left just an additional-consent text.
class FixedConsentPlatform : public Services::LocalConsentPlatform {
public:
    using LocalConsentPlatform::LocalConsentPlatform;

    std::optional<std::string> SharedValue(std::string_view key) const override {
        return key == "IABTCF_gdprApplies" ? applies : text;
    }

    std::string applies;
    std::string text;
};

} // namespace

TEST_F(ConsentManagerTest, TheFlowRunsOnceAndStoresItsOutcomeWithTheDate) {
    host.SetTimeOfDay(sys_days{2030y / January / 1});
    GiveConsent();
    Manager().Activate([this] { ++finishes; });
    Step(10);

    EXPECT_EQ(finishes, 1);
    // 2030-01-01 00:00 UTC is tick 640290528000000000.
    EXPECT_EQ(IOUtility::EncryptedPrefs::LoadEncryptedString("consent"),
              R"({"IsSensitiveRegionForCorvanth":0,"ConsentToCorvanth":1,"ConsentToConsentManagementPlatform":2,)"
              R"("DateOfConsentToConsentManagementPlatformString":"-8583081508854775808"})");
    EXPECT_EQ(ApplovinConsentChecker::Instance().GetConsent(), ConsentChecker::Status::Consented);

    Manager().Reset();
    EXPECT_EQ(Manager().GetConsentedToCorvanth(), Ternary::Undefined);
    EXPECT_FALSE(Engine::Preferences::Instance().Has("ApplovinConsent"));
}

TEST_F(ConsentManagerTest, TheIndicatorReturnsThirteenMonthsAfterTheAnswer) {
    host.SetTimeOfDay(sys_days{2030y / January / 31} + 12h);
    GiveConsent();
    for (const auto& [hour, shows] : {std::pair{11h, false}, {13h, true}}) {
        host.SetTimeOfDay(sys_days{2031y / February / 28} + hour);
        Restart();
        Manager().Activate({});
        EXPECT_EQ(Shows("Indicator"), shows);
    }
}

TEST_F(ConsentManagerTest, TheAppsOwnDialogMayBeKeptToSensitiveRegions) {
    PatchAsset("Settings/ConsentManager", R"({"shouldShowConsentDialog": false})");
    // The form is not required in Monaco, but its privacy law counts.
    for (const auto& [region, asks] : {std::pair{"JP", false}, {"MC", true}}) {
        Manager().ResetConsentData();
        IOUtility::EncryptedPrefs::Save();
        host.info.region = region;
        Restart();
        Manager().Activate({});
        Step(10);
        EXPECT_EQ(Shows("IconDialog"), asks) << region;
        EXPECT_EQ(Manager().IsActivated(), !asks) << region;
    }
}

TEST_F(ConsentManagerTest, TheUserCanAnswerTheFormAfreshOnEitherPath) {
    std::vector<bool> results;
    const auto review = [&] {
        Manager().UpdateConsentManagementPlatformStatus([&](bool done) { results.push_back(done); });
    };
    review();
    EXPECT_THAT(results, ElementsAre(false)) << "there is no answer to review";
    GiveConsent();

    for (const bool mediationAsks : {false, true}) {
        LetMediationAsk(mediationAsks);
        Restart();
        Manager().Activate({});
        Step(20);
        results.clear();

        review();
        host.alerts.back().press(1);
        EXPECT_FALSE(Shows("Indicator"));
        review();
        host.alerts.back().press(0);
        TapWhenShown(mediationAsks ? "ConsentFormAccept" : "ConsentFormRefuse");

        EXPECT_THAT(results, ElementsAre(false, true));
        EXPECT_FALSE(Shows("Indicator"));
        EXPECT_EQ(Manager().GetConsentToConsentManagementPlatform(), ConsentManagementPlatformStatus::Obtained);
        EXPECT_THAT(UserPrivacy::IsConsentedWithACString({Ads::AdNetwork::LINE}),
                    ElementsAre(ToTernary(mediationAsks)));
    }
}

TEST_F(ConsentManagerTest, TheAdditionalConsentTextNamesNetworksByWholeIds) {
    using enum Ternary;
    const auto platform = std::make_shared<FixedConsentPlatform>(host);
    app->Provide<Platform::ConsentPlatform>(platform);
    const struct {
        const char* applies;
        const char* text;
        std::vector<Ternary> answers;
    } cases[] = {
        {"1", "1~3214.189.2878", {True, False, Undefined}},
        {"1", "1~89", {False, True, Undefined}},
        {"1", "1", {False, False, Undefined}},
        {"1", "", {False, False, Undefined}},
        {"0", "1~89", {Undefined, Undefined, Undefined}},
    };
    for (const auto& [applies, text, answers] : cases) {
        platform->applies = applies;
        platform->text = text;
        EXPECT_EQ(UserPrivacy::IsConsentedWithACString(
                      {Ads::AdNetwork::LINE, Ads::AdNetwork::Facebook, Ads::AdNetwork::Maio}),
                  answers)
            << text;
    }
}

TEST_F(ConsentManagerTest, AnyProviderRefusedOnTheFormIsARefusal) {
    const auto platform = std::make_shared<FixedConsentPlatform>(host);
    app->Provide<Platform::ConsentPlatform>(platform);
    const struct {
        const char* applies;
        const char* text;
        bool refuses;
    } cases[] = {
        {"1", "1~89.1301.2878.3214.3234", false},
        {"1", "1~89.1301.2878.3214", true},
        {"1", "1~", true},
        {"1", "", false}, // not answered yet
        {"0", "1~", false},
    };
    for (const auto& [applies, text, refuses] : cases) {
        platform->applies = applies;
        platform->text = text;
        EXPECT_EQ(ConsentManager::HasRefusedOnPlatform(), refuses) << applies << " " << text;
    }
}

TEST_P(ConsentReviewTest, TheAdServicesHearTheReviewedAnswerAtOnce) {
    const auto& [review, mediationAsks] = GetParam();
    const auto told = [this] {
        return std::tuple{JournalValues("ad-mediation", "value", "setHasUserConsent"),
                          JournalValues("ad-mediation", "value", "setDoNotSell"),
                          JournalValues("attribution", "granted", "measurementConsent")};
    };
    StartSdk();
    if (!mediationAsks) {
        TapWhenShown("Accept"); // the pre-consent dialog
    }
    TapWhenShown("ConsentFormAccept");
    ASSERT_TRUE(RunUntil([] { return Analytics::AdjustAnalytics::Instance().IsActivated(); }));
    ASSERT_EQ(told(), std::tuple(Texts{"true"}, Texts{"false"}, Texts{"true"}));

    const auto stored = IOUtility::EncryptedPrefs::LoadEncryptedString("consent");
    std::vector<bool> results;
    if (review.formFails) {
        Local<Services::LocalConsentPlatform>().form.Fail();
    }
    const sys_days reviewDay = 2030y / January / 1;
    host.SetTimeOfDay(reviewDay + 12h);
    Manager().UpdateConsentManagementPlatformStatus([&](bool done) { results.push_back(done); });
    host.alerts.back().press(review.button);
    if (*review.formAnswer) {
        TapWhenShown(review.formAnswer);
    }
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    Step(10);

    EXPECT_THAT(results, ElementsAre(review.updated));
    if (review.updated) {
        EXPECT_EQ(Manager().GetConsentToConsentManagementPlatform(), ConsentManagementPlatformStatus::Obtained);
        // The platform's own answer is dated anew, while through the mediation the status stays as it was.
        const auto record = IOUtility::EncryptedPrefs::LoadEncryptedObject<ConsentData>("consent");
        EXPECT_EQ(floor<days>(record->GetDateOfConsentToConsentManagementPlatform()) ==
                      local_days(reviewDay.time_since_epoch()),
                  !mediationAsks);
    } else {
        EXPECT_EQ(IOUtility::EncryptedPrefs::LoadEncryptedString("consent"), stored) << "the answer that stood";
    }
    const std::string consents = review.consents ? "true" : "false";
    const std::string sells = review.consents ? "false" : "true";
    EXPECT_EQ(told(), review.updated
                          ? std::tuple(Texts{"true", consents}, Texts{"false", sells}, Texts{"true", consents})
                          : std::tuple(Texts{"true"}, Texts{"false"}, Texts{"true"}));
    EXPECT_EQ(ApplovinConsentChecker::Instance().GetConsent(),
              review.consents ? ConsentChecker::Status::Consented : ConsentChecker::Status::Denied);
}

INSTANTIATE_TEST_SUITE_P(, ConsentReviewTest,
                         Combine(Values(Review{"Refused", 0, "ConsentFormRefuse", false, true, false},
                                        Review{"Accepted", 0, "ConsentFormAccept", false, true, true},
                                        Review{"Cancelled", 1, "", false, false, true},
                                        Review{"FormFailed", 0, "", true, false, true}),
                                 Bool()),
                         [](const auto& info) {
                             return fmt::format("{}With{}Consent", std::get<0>(info.param).name,
                                                std::get<1>(info.param) ? "Mediation" : "Platform");
                         });

TEST_P(TwoReviewsTest, TwoWhoseFormFailsLeaveTheAnswerThatStoodToReview) {
    const auto stored = IOUtility::EncryptedPrefs::LoadEncryptedString("consent");
    Local<Services::LocalConsentPlatform>().form.Fail();
    Review();
    Review();
    PressReset(0);
    PressReset(1);
    ASSERT_TRUE(RunUntil([this] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_EQ(IOUtility::EncryptedPrefs::LoadEncryptedString("consent"), stored);

    Local<Services::LocalConsentPlatform>().form.Recover();
    ASSERT_TRUE(Manager().CanUpdateConsentManagementPlatformStatus());
    Review();
    PressReset(2);
    TapWhenShown("ConsentFormRefuse");
    EXPECT_THAT(results, ElementsAre(false, false, true));
    EXPECT_EQ(Manager().GetConsentToConsentManagementPlatform(), ConsentManagementPlatformStatus::Obtained);
    EXPECT_EQ(ApplovinConsentChecker::Instance().GetConsent(), ConsentChecker::Status::Denied);
}

TEST_P(TwoReviewsTest, EachAnswersWithWhatWasGivenInItsOwnForm) {
    Review();
    Review();
    PressReset(0);
    ASSERT_TRUE(RunUntil([] { return CanTap("ConsentFormRefuse"); }));
    // The second review starts while the answer to the first one's form is on its way.
    TapOn("ConsentFormRefuse");
    PressReset(1);
    TapWhenShown("ConsentFormAccept");
    ASSERT_TRUE(RunUntil([this] { return results.size() == 2; }));

    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(JournalEntries("consent", "showForm").size(), 3) << "one at start-up and one for each review";
    EXPECT_EQ(Manager().GetConsentToConsentManagementPlatform(), ConsentManagementPlatformStatus::Obtained);
    EXPECT_EQ(ApplovinConsentChecker::Instance().GetConsent(), ConsentChecker::Status::Consented);
}

INSTANTIATE_TEST_SUITE_P(, TwoReviewsTest, Bool(),
                         [](const auto& info) { return info.param ? "MediationConsent" : "PlatformConsent"; });

TEST_P(EarlyReviewTest, AReviewAskedForDuringStartUpWaitsUntilItHasSettled) {
    // On the mediation's own way, the flow itself starts the ad mediation, which asks for consent as it starts.
    startsWithReviewedAnswer = !std::get<0>(GetParam());
    ReviewAndCheck([] { StartSdk(); });
}

TEST_P(EarlyReviewTest, AReviewAskedForJustAfterStartUpSettlesToo) {
    // Answered at once, the form is gone while the ad mediation, starting meanwhile, still waits to hear whether one
    // is needed: that late word must not undo the answer.
    framesToRead = 0;
    ReviewAndCheck([this] {
        StartSdk();
        ASSERT_TRUE(RunUntil([this] { return AnswerWhatAsks() && Manager().IsActivated(); }));
    });
}

TEST_P(EarlyReviewTest, AReviewAskedForJustAfterStartUpShowsOneFormThoughTheAdMediationAsksMeanwhile) {
    // The user reads the form while the ad mediation starts, and asks the platform whether it needs one.
    ReviewAndCheck([this] {
        StartSdk();
        ASSERT_TRUE(RunUntil([this] { return AnswerWhatAsks() && Manager().IsActivated(); }));
    });
}

TEST_P(EarlyReviewTest, AReviewAskedForDuringStartUpWhoseFormFailsChangesNothingThatAnyServiceIsTold) {
    FailedReviewAndCheck([] { StartSdk(); });
}

TEST_P(EarlyReviewTest, AReviewAskedForJustAfterStartUpWhoseFormFailsChangesNothingThatAnyServiceIsTold) {
    FailedReviewAndCheck([this] {
        StartSdk();
        ASSERT_TRUE(RunUntil([this] { return AnswerWhatAsks() && Manager().IsActivated(); }));
    });
}

INSTANTIATE_TEST_SUITE_P(, EarlyReviewTest, Combine(Bool(), Bool()), [](const auto& info) {
    return fmt::format("{}ConsentAfter{}", std::get<0>(info.param) ? "Mediation" : "Platform",
                       std::get<1>(info.param) ? "Refusal" : "Acceptance");
});
