#include "sdk/Ads/AdManager.h"
#include "sdk/Analytics/AnalyticsServices.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Consent/ConsentManager.h"
#include "sdk/StageSystem/StageScoreManager.h"
#include "services/ads/LocalAdMediation.h"
#include "services/configuration/LocalRemoteConfiguration.h"
#include "services/consent/LocalConsentPlatform.h"
#include "services/notifications/LocalPermissions.h"
#include "services/notifications/LocalPush.h"
#include "services/reporting/LocalAppServices.h"
#include "services/reporting/LocalAttribution.h"
#include "services/reporting/LocalSocial.h"
#include "tests/support/SdkTest.h"

#include <algorithm>
#include <thread>

using namespace Zandrix;
using namespace Services;
using namespace testing;
using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

namespace {

/// A player who accepts whatever start-up asks, but for the platform's form if told otherwise, and notes how far it
/// has come.
class StartUpTest : public SdkTest {
protected:
    // How long a dialog stays open before the tap. The time that passes lets an ad request made
    // too early reach the journal, where Play looks for it.
    static constexpr double ReadingSeconds = 0.25;

    // Left empty so that nothing boots before a test has chosen its region and settings. Each test
    // calls Boot or BootIn itself.
    void SetUp() override {}

    // Sets the region and who asks for consent, then boots. Both must come before Boot, so that
    // start-up finds them in place.
    void BootIn(std::string region, bool mediationAsks) {
        host.info.region = std::move(region);
        // The doubled braces are literal ones to fmt: true gives {"UsesApplovinConsentFlow":
        // true}.
        PatchAsset("Settings/AdManager", fmt::format(R"({{"UsesApplovinConsentFlow": {}}})", mediationAsks));
        Boot();
    }

    /// Runs one frame, and a tap if a dialog waits for one.
    void Play(double seconds = Host::HeadlessHost::FrameSeconds) {
        // Steps are noted before any dialog is handled, so those that this frame completed stand
        // ahead of the dialog in the timeline.
        host.Step(seconds);
        Observe();
        // Each dialog is looked up afresh on its turn, so one that a tap opens is answered in this
        // frame if it stands later in the list, and otherwise in a later one.
        for (const auto& [dialog, button] :
             {std::pair{"ConsentForm", formAnswer}, {"PreCMP", "Accept"}, {"IconDialog", "Accept"}}) {
            // Two dialogs share the button name "Accept", so the dialog's own name tells which one
            // is open. CanTap leaves a dialog alone until its button can be reached.
            if (Engine::Scene::Instance().Find(dialog) && CanTap(button)) {
                RunFor(ReadingSeconds);
                // A step reached while the dialog was still open is put before it. The tests
                // expect dialogs first, so such a step makes the comparison fail.
                Observe();
                timeline.emplace_back(dialog);
                EXPECT_THAT(JournalCalls("ad-mediation"), Each(Not(AnyOf("load", "show")))) << "an ad before consent";
                TapOn(button);
                Observe();
            }
        }
    }

    void PlayFor(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Play();
        }
    }

    // Finds dialogs as well as steps. Clearing the timeline makes Observe note again whatever
    // still holds.
    bool Reached(std::string_view step) const { return std::ranges::find(timeline, step) != timeline.end(); }

    /// The dialogs and the steps in the order seen.
    Texts timeline;
    // The button that Play taps on the platform's form. A test that wants another answer sets it
    // before the form can show.
    const char* formAnswer = "ConsentFormAccept";

private:
    // Adds to the timeline each step that is reached but not yet in it. Three steps are read from
    // the services' state, the other two from the start of a logged line.
    void Observe() {
        const Texts log = TakeInfos();
        const auto logged = [&log](std::string_view start) {
            return std::ranges::any_of(log, [start](const std::string& line) { return line.starts_with(start); });
        };
        // Of steps that fall into one frame, the tests with a stalled service show which waits for which.
        const std::pair<const char*, bool> steps[] = {
            {"consent", Consent::ConsentManager::Instance().IsActivated()},
            {"analytics", Analytics::FirebaseAnalytics::Instance().IsActivated()},
            {"remote configuration", Local<LocalRemoteConfiguration>().Find("ad_interval_sec").has_value()},
            {"ad units", logged("AdManager.InitAdUnits: ")},
            {"update check", logged("CheckMinAppVersion: ")},
        };
        for (const auto& [step, isReached] : steps) {
            // A state such as an activated consent stays true in later frames; without the second
            // condition it would be added again each time.
            if (isReached && !Reached(step)) {
                timeline.emplace_back(step);
            }
        }
    }
};

// One kind of first start: the region, who asks for consent, and the dialogs expected, in order,
// before the first step.
struct FirstStart {
    const char* name;
    const char* region;
    bool mediationAsks;
    Texts dialogs;
};

class FirstStartTest : public StartUpTest, public WithParamInterface<FirstStart> {};

/// A first answer to the platform's form, where there is one.
struct FormAnswer {
    const char* name;
    const char* region;
    // In a region without a form this button is never tapped, so a refusal named here has no
    // effect.
    const char* button;
    // What the services are to be told. It is true for the US case although its button refuses,
    // since no form shows there.
    bool consents;
};

// The second value says whether the mediation asks for consent.
class FormAnswerTest : public StartUpTest, public WithParamInterface<std::tuple<FormAnswer, bool>> {};

// Set through Fail, Stall and a delay of three seconds. A late service still answers, so every
// step is then expected.
enum class Trouble { Fails, Stalls, IsLate };

/// How far start-up gets while one service is in trouble.
struct Outage {
    const char* name;
    // A function rather than a reference, because the cases are listed apart from any booted app.
    // The test calls it after BootIn.
    Responder& (*responder)();
    // Steps that must not be reached; each one not listed must be. The same holds for the list
    // below.
    Texts missingWhenFailing;
    Texts missingWhenStalled;
};

// Service and member are template arguments, so each instance is a plain function without captures
// and fits the pointer in Outage.
template <class Service, Responder Service::*Member>
Responder& ResponderOf() {
    return Engine::Service<Service>().*Member;
}

class StartUpThreadsTest : public StartUpTest, public WithParamInterface<std::tuple<Outage, Trouble, bool>> {};

// The names must match those in Observe, and the order is the one expected of a first start.
const Texts AllSteps{"consent", "analytics", "remote configuration", "ad units", "update check"};

// GoogleTest finds PrintTo through the namespace of the type. For FirstStart the text also becomes
// the test's name, so names hold letters and digits only.
void PrintTo(const FirstStart& start, std::ostream* out) {
    *out << start.name;
}

void PrintTo(const FormAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

void PrintTo(Trouble trouble, std::ostream* out) {
    *out << Engine::EnumName(trouble);
}

void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.name;
}

} // namespace

// The first run must show its dialogs and then all steps; the second finds the answers stored and
// goes straight to the steps.
TEST_P(FirstStartTest, TheServicesComeUpInOrderAfterTheDialogsAndASecondStartAsksNothing) {
    BootIn(GetParam().region, GetParam().mediationAsks);
    StartSdk();
    EXPECT_TRUE(Engine::Scene::Instance().Find("Indicator"));
    PlayFor(60);
    // For PlatformWithForm this gives PreCMP, ConsentForm, consent, analytics, remote
    // configuration, ad units, update check.
    Texts expected = GetParam().dialogs;
    expected.insert(expected.end(), AllSteps.begin(), AllSteps.end());
    EXPECT_EQ(timeline, expected);
    EXPECT_FALSE(CanTap("Background"));
    EXPECT_TRUE(Analytics::AnalyticsServices::Instance().IsActivated());
    EXPECT_TRUE(RunUntil([] { return Ads::AdManager::Instance().IsBannerShown(); }, 30));
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    Restart();
    // Otherwise Reached would still find the first run's steps, and none of the second run's would
    // be added.
    timeline.clear();
    StartSdk();
    EXPECT_FALSE(Engine::Scene::Instance().Find("Indicator"));
    PlayFor(60);
    std::erase(timeline, "remote configuration"); // What the first run activated is there from the start.
    EXPECT_THAT(timeline, ElementsAre("consent", "analytics", "ad units", "update check"));
}

INSTANTIATE_TEST_SUITE_P(, FirstStartTest,
                         Values(FirstStart{"MediationWithForm", "DE", true, {"ConsentForm"}},
                                FirstStart{"MediationWithoutForm", "US", true, {}},
                                FirstStart{"PlatformWithForm", "DE", false, {"PreCMP", "ConsentForm"}},
                                FirstStart{"PlatformWithoutForm", "US", false, {"IconDialog"}}),
                         PrintToStringParamName());

// Runs start-up twice, first with an answer on the form and then with the platform's information
// failing, and compares what the mediation and the attribution service were told.
TEST_P(FormAnswerTest, TheAdServicesHearOfConsentOnlyWhereTheFormWasNotRefused) {
    const auto& [answer, mediationAsks] = GetParam();
    const auto told = [this] {
        return std::pair{JournalValues("ad-mediation", "value", "setHasUserConsent"),
                         JournalValues("attribution", "granted", "measurementConsent")};
    };
    const std::string consents = answer.consents ? "true" : "false";
    BootIn(answer.region, mediationAsks);
    formAnswer = answer.button;
    StartSdk();
    PlayFor(60);
    // Stops the test here, since the comparisons below say little if start-up never got this far.
    ASSERT_TRUE(Reached("analytics")) << PrintToString(timeline);
    EXPECT_EQ(told(), std::pair(Texts{consents}, Texts{consents}));
    // The opposite of consent: after a refusal the mediation hears "false" for consent and "true"
    // for this.
    EXPECT_THAT(JournalValues("ad-mediation", "value", "setDoNotSell"),
                ElementsAre(answer.consents ? "false" : "true"));
    EXPECT_EQ(Consent::ConsentManager::Instance().GetConsentedToCorvanth(), Ternary::True) << "the app's own terms";

    // The answer is kept, and holds while the platform cannot be reached.
    Restart();
    timeline.clear();
    Local<LocalConsentPlatform>().information.Fail();
    StartSdk();
    PlayFor(60);
    ASSERT_TRUE(Reached("analytics")) << PrintToString(timeline);
    // The journals run on over the restart, so the second start adds one equal value to each list:
    // a refusal gives "false", "false".
    EXPECT_EQ(told(), std::pair(Texts{consents, consents}, Texts{consents, consents}));
}

INSTANTIATE_TEST_SUITE_P(, FormAnswerTest,
                         Combine(Values(FormAnswer{"Accepted", "DE", "ConsentFormAccept", true},
                                        FormAnswer{"Refused", "DE", "ConsentFormRefuse", false},
                                        FormAnswer{"WithoutForm", "US", "ConsentFormRefuse", true}),
                                 Bool()),
                         [](const auto& info) {
                             // Gives names such as RefusedWithMediationConsent.
                             return fmt::format("{}With{}Consent", std::get<0>(info.param).name,
                                                std::get<1>(info.param) ? "Mediation" : "Platform");
                         });

// With the ad settings hidden, "ad units" must be absent and the update check must come without
// waiting for it.
TEST_F(StartUpTest, WithoutAdvertisingTheUpdateCheckFollowsAnalytics) {
    HideAsset("Settings/AdManager");
    Boot();
    StartSdk();
    PlayFor(60);
    EXPECT_THAT(timeline, ElementsAre("IconDialog", "consent", "analytics", "remote configuration", "update check"));
    EXPECT_THAT(JournalCalls("ad-mediation"), IsEmpty());
}

// Plays a stage before consent, again after it, and another in a second run a day later. Events
// raised too early must be held back and then arrive in their original order.
TEST_F(StartUpTest, EveryServiceHearsOfAStageInOrderAndOnlyAfterConsent) {
    for (const Platform::Flavour flavour : {Platform::Flavour::Release, Platform::Flavour::Development}) {
        // Makes the second flavour begin as a first start too, without the consent and stage
        // records of the one before.
        std::filesystem::remove_all(host.DataDirectory());
        host.info.flavour = flavour;
        HideAsset("Settings/AdManager");
        Boot();
        StartSdk();
        StageSystem::StageScoreManager::Default().StartStage(0);
        StageSystem::StageScoreManager::Default().Fail(0);
        // RunFor taps nothing, unlike Play, so the dialog stays unanswered and the journals must
        // stay empty.
        RunFor(2);
        for (const char* journal : {"attribution", "app-services", "social"}) {
            EXPECT_THAT(JournalCalls(journal), IsEmpty()) << journal;
        }
        PlayFor(30);
        StageSystem::StageScoreManager::Default().StartStage(0);
        StageSystem::StageScoreManager::Default().Success(0);

        // More than a full day, so the date has changed whatever the hour of the first run.
        host.PassTime(25h);
        Restart();
        StartSdk();
        StageSystem::StageScoreManager::Default().StartStage(1);
        PlayFor(30);

        const Texts beforeConsent{"playthrough_start", "stage_first_start", "stage_start", "stage_end"};
        // The first six come from the second try at stage 0, which sends no stage_first_start
        // because the first try did. The last three belong to the second run.
        const Texts afterConsent{"playthrough_start", "stage_start",     "stage_first_end",      "stage_end",
                                 "post_score",        "stage_clear_001", "daily_activation_001", "stage_first_start",
                                 "stage_start"};
        Texts events = beforeConsent;
        events.insert(events.end(), afterConsent.begin(), afterConsent.end());
        EXPECT_EQ(JournalValues("app-services", "name"), events);
        EXPECT_THAT(JournalValues("app-services", "parameters"),
                    Contains(R"({"level_name":"Normal:000000","failure_count":1})"));

        if (flavour == Platform::Flavour::Release) {
            // Goes in at index 4, right behind the four events held back until consent.
            events.insert(events.begin() + std::ssize(beforeConsent), "register_installer");
            EXPECT_EQ(JournalValues("engine-reporting", "name"), events);
            std::ranges::replace(events, std::string("stage_first_end"), std::string("fb_mobile_level_achieved"));
            EXPECT_EQ(JournalValues("social", "name"), events);
            // Only some events carry a token: six arrive here, against fourteen in the engine's
            // reporting.
            EXPECT_THAT(JournalValues("attribution", "token"),
                        ElementsAre("play01", "instlr", "play01", "stgend", "clr001", "day001"));
            EXPECT_THAT(JournalValues("app-services", "enabled", "analyticsCollection"), ElementsAre("true", "true"));
        } else {
            for (const char* journal : {"attribution", "engine-reporting", "social"}) {
                EXPECT_THAT(JournalCalls(journal), IsEmpty()) << journal;
            }
            // The development flavour still hands its events to the app services, but with
            // collection switched off at both starts.
            EXPECT_THAT(JournalValues("app-services", "enabled", "analyticsCollection"), ElementsAre("false", "false"));
        }
        Shutdown();
    }
}

// Puts one service in trouble and checks both sides: the steps that depend on it stay out, and all
// the others are reached.
TEST_P(StartUpThreadsTest, GoesAsFarAsTheServiceInTroubleAllows) {
    const auto& [outage, trouble, mediationAsks] = GetParam();
    BootIn("DE", mediationAsks);
    Responder& responder = outage.responder();
    Texts missing;
    if (trouble == Trouble::Fails) {
        responder.Fail();
        missing = outage.missingWhenFailing;
    } else if (trouble == Trouble::Stalls) {
        responder.Stall();
        // When the mediation asks for consent, its initialization comes before the answer, so a
        // stall there holds up every step. On the platform's path it costs just the ad units and
        // the update check. Comparing addresses tells which service is meant.
        const bool holdsUpConsent = mediationAsks && &responder == &Local<LocalAdMediation>().initialization;
        missing = holdsUpConsent ? AllSteps : outage.missingWhenStalled;
    } else {
        responder.SetDelay(3s);
    }
    // With the fetch stalled, for example, consent, analytics and ad units must be reached, while
    // remote configuration and the update check must not.
    const auto isAsExpected = [&] {
        return std::ranges::all_of(
            AllSteps, [&](const auto& step) { return Reached(step) == (std::ranges::count(missing, step) == 0); });
    };

    // The answers race with the frames. However slow the worker was, the waiting frames after them make up for it.
    host.waitsForBackgroundWork = false;
    StartSdk();
    for (int frame = 0; frame < 120; ++frame) {
        Play();
        std::this_thread::yield();
    }
    host.waitsForBackgroundWork = true;
    for (int frame = 0; frame < 300; ++frame) {
        // 300 frames of 0.25 seconds make 75 seconds, far more than the three that a late service
        // takes.
        Play(0.25);
    }
    EXPECT_TRUE(isAsExpected()) << PrintToString(timeline);

    if (trouble == Trouble::Stalls) {
        responder.Recover();
        PlayFor(60);
        // A stalled fetch is not taken up again after the recovery, so remote configuration must
        // stay unreached in that case and be reached in the others.
        const bool wasGivenUp = &responder == &Local<LocalRemoteConfiguration>().fetching;
        EXPECT_TRUE(Reached("analytics") && Reached("remote configuration") != wasGivenUp && Reached("ad units"))
            << PrintToString(timeline);
    }
    // True just for the failing app services, the one failure that keeps analytics out. It logs
    // one error; no other trouble may log any.
    const bool lacksSuite = trouble == Trouble::Fails && !Reached("analytics");
    EXPECT_THAT(TakeErrors(), SizeIs(lacksSuite ? 1 : 0));
}

// Ten outages, three troubles and two consent paths make 60 tests. Empty lists mean that nothing
// waits for the service: start-up goes on without attribution, social or push, even when they
// stall.
INSTANTIATE_TEST_SUITE_P(
    , StartUpThreadsTest,
    Combine(Values(Outage{"ConsentInformation",
                          ResponderOf<LocalConsentPlatform, &LocalConsentPlatform::information>,
                          {},
                          AllSteps},
                   Outage{"ConsentForm", ResponderOf<LocalConsentPlatform, &LocalConsentPlatform::form>, {}, AllSteps},
                   Outage{"Permissions", ResponderOf<LocalPermissions, &LocalPermissions::requests>, {}, AllSteps},
                   Outage{"AppServices",
                          ResponderOf<LocalAppServices, &LocalAppServices::dependencies>,
                          {"analytics", "remote configuration", "update check"},
                          {"analytics", "remote configuration", "update check"}},
                   Outage{"Fetch",
                          ResponderOf<LocalRemoteConfiguration, &LocalRemoteConfiguration::fetching>,
                          {"remote configuration", "update check"},
                          {"remote configuration", "update check"}},
                   Outage{"Activation",
                          ResponderOf<LocalRemoteConfiguration, &LocalRemoteConfiguration::activation>,
                          {"remote configuration", "update check"},
                          {"remote configuration", "update check"}},
                   Outage{"Mediation",
                          ResponderOf<LocalAdMediation, &LocalAdMediation::initialization>,
                          {},
                          {"ad units", "update check"}},
                   Outage{"Attribution", ResponderOf<LocalAttribution, &LocalAttribution::queries>, {}, {}},
                   Outage{"Social", ResponderOf<LocalSocial, &LocalSocial::initialization>, {}, {}},
                   Outage{"Push", ResponderOf<LocalPush, &LocalPush::deliveries>, {}, {}}),
            Values(Trouble::Fails, Trouble::Stalls, Trouble::IsLate), Bool()),
    [](const auto& info) {
        const auto& param = info.param;
        return fmt::format("{}{}With{}Consent", std::get<0>(param).name, Engine::EnumName(std::get<1>(param)),
                           std::get<2>(param) ? "Mediation" : "Platform");
    });
