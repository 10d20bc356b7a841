/*
 * Follows events, ad revenue and attribution from the analytics manager to the local services, and
 * checks what it saves between runs. Most tests use the shared manager and read the services'
 * journals, which outlive a restart. One test builds a manager of its own, to choose its adapters
 * freely. Events sent before Activate are held, so a test may send first and activate later.
 */
#include "sdk/Analytics/AnalyticsManager.h"

#include "sdk/Ads/AdRevenue.h"
#include "sdk/Analytics/Adapters/FilteredAnalyticsAdapter.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "services/reporting/LocalAttribution.h"
#include "tests/support/SdkTest.h"

using namespace Zandrix;
using namespace Zandrix::Analytics;
using namespace DefaultEventKeys;
using namespace testing;
namespace Prefs = IOUtility::EncryptedPrefs;

namespace {

class BrokenAdapter : public AnalyticsAdapter {
public:
    bool _SendEvent(const IEventKey&, const EventValues&) override { throw std::runtime_error("out of order"); }
};

// Hears the events that the filters of its base class let through, and keeps their names alone.
class ListeningAdapter : public Adapters::FilteredAnalyticsAdapter {
public:
    std::vector<std::string> heard;

private:
    void Send(const IEventKey& key, const EventValues&) override { heard.push_back(key.EventName()); }
};

class AnalyticsManagerTest : public SdkTest {
protected:
    static AnalyticsManager& Hub() { return AnalyticsManager::Instance(); }

    void Activate() {
        Hub().Activate(true);
        // A few frames let the services start and take what was held for them.
        Step(5);
    }

    static void Pay(double amount, Ads::AdType type) {
        Ads::AdRevenue revenue(amount, "USD", "House", type, "unit", "LevelClear", "exact");
        revenue.SetAdFormat("FORMAT");
        Hub().SendAdRevenueEvent(revenue);
    }
};

} // namespace

TEST_F(AnalyticsManagerTest, AUniqueEventIsNeverSentTwiceInAnInstall) {
    // The saved log under the older key is taken over: its name blocks the first send, and comes
    // first in the new log checked at the end.
    Prefs::SaveEncryptedString("AdjustEventLog", R"({"SentEventIds":["play_10_times"]})");
    EXPECT_FALSE(Hub().SendUniqueEvent(Play10TimesKey)) << "an earlier version has sent it";
    EXPECT_TRUE(Hub().SendUniqueEvent(BeginTutorialKey));
    // An ordinary send isn't held back by the log but does enter it. That is why the unique send
    // of the same key after the restart is refused, though its value differs.
    EXPECT_TRUE(Hub().SendEvent(StartStageKey, "first"));

    Restart();
    EXPECT_FALSE(Hub().SendUniqueEvent(BeginTutorialKey));
    EXPECT_FALSE(Hub().SendUniqueEvent(StartStageKey, "second"));
    EXPECT_THAT(JournalValues("engine-reporting", "name"), ElementsAre("tutorial_begin", "stage_start"));
    EXPECT_EQ(Prefs::LoadEncryptedString("AnalyticsManagerEventLog"),
              R"({"SentEventNames":["play_10_times","tutorial_begin","stage_start"]})");
}

TEST_F(AnalyticsManagerTest, AnAdapterThatThrowsOrDeclinesStopsNothing) {
    const auto listening = std::make_shared<ListeningAdapter>();
    listening->AddFilter({std::make_shared<Adapters::ZeroArgFilter>(), std::make_shared<Adapters::OneArgFilter>()});
    // This manager starts without the usual adapters, so the return value of SendEvent depends on
    // the three added here.
    AnalyticsManager hub;
    hub.LoadData();
    hub.AddAdapter(std::make_shared<BrokenAdapter>());
    hub.AddAdapter(std::make_shared<IAdapter>());
    hub.AddAdapter(listening);

    EXPECT_TRUE(hub.SendEvent(StartStageKey, "one"));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(AllOf(StartsWith("Fail to send event:stage_start @ "), EndsWith("::BrokenAdapter")),
                            "out of order"));
    // With two values this event passes neither the filter for none nor the one for a single
    // value. The other two adapters throw or decline, so nobody accepts it and the answer is
    // false.
    EXPECT_FALSE(hub.SendEvent(EndStageKey, "one", true));
    hub.RemoveAdapter(listening);
    EXPECT_FALSE(hub.SendEvent(Play10TimesKey));

    EXPECT_THAT(listening->heard, ElementsAre("stage_start"));
    // Names are recorded even when no adapter has accepted the event.
    EXPECT_THAT(hub.GetSentEventNames(), ElementsAre("stage_start", "stage_end", "play_10_times"));
}

TEST_F(AnalyticsManagerTest, OnlyABelievableRevenueReachesTheServices) {
    // Gives the event a token, so that its absence from the attribution journal below comes from a
    // decision and not from a lack of settings.
    PatchAsset("Settings/AdjustEventManager", R"({"adjustEvents": [{"id": "ad_revenue_paid", "token": "paid"}]})");
    // Zero and negative amounts vanish without a trace. An amount of 1.0 is reported as
    // invalid_revenue instead, while 0.999 just passes and yields both ad_impression and
    // ad_revenue_paid.
    Pay(0, Ads::AdType::Banner);
    Pay(-0.5, Ads::AdType::Banner);
    Pay(1.0, Ads::AdType::Rewarded);
    Pay(0.999, Ads::AdType::AppOpen);
    Activate();

    EXPECT_THAT(JournalValues("app-services", "name"),
                ElementsAre("invalid_revenue", "ad_impression", "ad_revenue_paid"));
    EXPECT_THAT(JournalValues("app-services", "parameters"),
                ElementsAre(R"({"invalid_revenue":1.0,"currency":"USD","reason":"IAA, Rewarded, House"})",
                            R"({"ad_platform":"AdMob","ad_source":"House","ad_unit_name":"unit","ad_format":"FORMAT",)"
                            R"("value":0.999,"currency":"USD"})",
                            R"({"value":0.999,"currency":"USD","ad_type":"AppOpen","ad_network":"House"})"));
    // Attribution gets the amount through its ad revenue call, which names a source, so the event
    // of the same payment is withheld there.
    EXPECT_THAT(JournalValues("attribution", "source"), ElementsAre("applovin_max_sdk"));
    EXPECT_THAT(JournalEntries("attribution", "event"), IsEmpty()) << "it would count the revenue twice";
}

TEST_F(AnalyticsManagerTest, AServiceThatDoesNotKnowTheMediationIsLeftOut) {
    PatchAsset("Settings/AdManager", R"({"mediationType": "AdmobOpenbidding"})");
    Activate();
    Pay(0.01, Ads::AdType::Interstitial);

    // The error costs just the ad_impression event. Attribution knows this mediation under its own
    // name, and ad_revenue_paid still reaches the app services.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("FirebaseAnalytics.SendAdRevenueEvent: Not Supported Mediation: AdmobOpenbidding"));
    EXPECT_THAT(JournalValues("attribution", "source"), ElementsAre("admob_sdk"));
    EXPECT_THAT(JournalValues("app-services", "name"), ElementsAre("ad_revenue_paid"));
}

TEST_F(AnalyticsManagerTest, TheFirstPaidAttributionIsKeptBesideTheLatest) {
    Activate();
    // An organic install fills the latest network but leaves the initial one empty, so a paid one
    // can still take that place.
    EXPECT_EQ(Prefs::LoadEncryptedString("AnalyticsManagerAttribution"),
              R"({"InitialNetwork":"","InitialCampaign":"","InitialCostCurrency":"",)"
              R"("LatestNetwork":"Organic","LatestCampaign":"","LatestCostCurrency":""})");

    auto& service = Local<Services::LocalAttribution>();
    // The first call fills both halves. The second changes the latest network to South, but its
    // empty campaign and zero cost leave "Winter" and 2.5 USD standing, so EUR isn't taken either.
    // The third has no network and changes nothing, not even the cost.
    service.Attribute({"North", "Winter", 2.5, "USD"});
    service.Attribute({"South", "", 0.0, "EUR"});
    service.Attribute({"", "", 3.0, "JPY"});
    Step(2);
    EXPECT_EQ(Prefs::LoadEncryptedString("AnalyticsManagerAttribution"),
              R"({"InitialNetwork":"North","InitialCampaign":"Winter","InitialCostAmount":2.5,)"
              R"("InitialCostCurrency":"USD","LatestNetwork":"South","LatestCampaign":"Winter",)"
              R"("LatestCostAmount":2.5,"LatestCostCurrency":"USD"})");
    EXPECT_THAT(JournalValues("app-services", "value", "userProperty"), IsSupersetOf({"North", "Winter", "South"}));

    Restart();
    // The amount is read back from the saved text after the restart, and is shown with two
    // decimals.
    EXPECT_EQ(Hub().GetInitialAttributionCPI(), "2.50 USD");
}
