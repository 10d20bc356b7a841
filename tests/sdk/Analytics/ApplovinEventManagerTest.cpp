/*
 * Checks when events reach the ad mediation service and how often. They are queued until an
 * initialization succeeds, and some are limited to one per run or one per install. The tests read
 * the tracked events from the service's journal.
 */
#include "sdk/Analytics/ApplovinEventManager.h"

#include "services/ads/LocalAdMediation.h"
#include "tests/support/SdkTest.h"

using namespace Zandrix::Analytics::ApplovinEventManager;
using namespace testing;

namespace {

class ApplovinEventManagerTest : public SdkTest {
protected:
    void StartMediation() {
        Local<Services::LocalAdMediation>().Initialize({});
        Step(10);
    }

    std::vector<std::string> Tracked(std::string_view member) {
        return JournalValues("ad-mediation", member, "trackEvent");
    }
};

} // namespace

TEST_F(ApplovinEventManagerTest, EventsWaitInOrderUntilTheServiceHasStartedWithSuccess) {
    SendEventOfLevelStart(1);
    SendEventOfVirtualResourceTransaction(ResourceType::XP, -5);
    // A failed start must neither release the queue nor lose it, so the events have to survive
    // until the second StartMediation.
    Local<Services::LocalAdMediation>().initialization.Fail();
    StartMediation();
    EXPECT_THAT(Tracked("name"), IsEmpty());

    Local<Services::LocalAdMediation>().initialization.Recover();
    StartMediation();
    // Numbers arrive as text, with the sign kept: -5 becomes "-5".
    EXPECT_THAT(Tracked("parameters"), ElementsAre(R"({"value":"1"})", R"({"resource_type":"XP","value":"-5"})"));
}

TEST_F(ApplovinEventManagerTest, TheOpeningIsTrackedOnceARunAndTheTutorialOnceAnInstall) {
    // Two runs with two calls of each event make eight requests, of which three are tracked. The
    // second run adds an opening but no tutorial.
    for (int run = 0; run < 2; ++run) {
        StartMediation();
        for (int call = 0; call < 2; ++call) {
            SendEventOfAppOpen();
            SendEventOfTutorialComplete();
        }
        Restart();
    }
    EXPECT_THAT(Tracked("name"), ElementsAre("app_open", "tutorial_complete", "app_open"));
}
