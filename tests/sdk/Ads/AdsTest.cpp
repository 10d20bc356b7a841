/*
 * Records what the ad manager reports and answers, so that ad tests can compare plain lists of
 * text. An adapter writes analytics events to `events`, and the callbacks write to `outcomes`. The
 * settings are patched in SetUp, the adapter joins in Prepare, and a test then goes on from Start
 * or StartAndLoad.
 */
#include "tests/sdk/Ads/AdsTest.h"

#include "sdk/Analytics/AnalyticsManager.h"

namespace {

using namespace Zandrix::Analytics;

class Recorder : public AnalyticsAdapter {
public:
    // Keeps a reference to the caller's list, so that list must outlive the adapter. Prepare
    // passes the fixture's own.
    explicit Recorder(std::vector<std::string>& events) : events(events) {}

    bool _SendEvent(const IEventKey& key, const EventValues& values) override {
        std::string text = key.EventName();
        for (const auto& value : values) {
            text += " " + ToText(value);
        }
        events.push_back(text);
        return true;
    }

private:
    std::vector<std::string>& events;
};

} // namespace

void AdsTest::SetUp() {
    Boot();
    Configure(R"({ "showsBannerOnOpen": false, "preAdsDialogTemplate": "templates/ads/PreAdsDialog",
        "intervalInitialAdLoadCorutine": { "value": 0.1 }, "intervalAdLoadCorutine": { "value": 0.1 } })");
}

void AdsTest::Prepare() {
    SdkTest::Prepare();
    AnalyticsManager::Instance().AddAdapter(std::make_shared<Recorder>(events));
}

void AdsTest::Start() {
    StartSdk();
    ASSERT_TRUE(RunUntil([] { return Ads().IsInitedAdUnits(); }));
}

void AdsTest::StartAndLoad() {
    // A fatal assertion leaves just the function it stands in, so the wait below still runs when
    // Start has failed.
    Start();
    ASSERT_TRUE(RunUntil([] { return Ads().IsInterstitialLoaded() && Ads().IsRewardBasedVideoLoaded(); }));
    // Half a second more lets late reports of the loading arrive before the list is emptied, so
    // they don't mix with the test's own events.
    RunFor(0.5);
    events.clear();
}

void AdsTest::CloseAd() {
    ASSERT_TRUE(RunUntil([] { return CanTap("CloseAd"); }));
    TapOn("CloseAd");
    RunFor(0.2);
}

Zandrix::Ads::AdCallback AdsTest::Success() {
    return [this] { outcomes.emplace_back("success"); };
}

Zandrix::Ads::AdRewardCallback AdsTest::Reward() {
    return [this](const Zandrix::Ads::AdReward&) { outcomes.emplace_back("reward"); };
}

Zandrix::Ads::AdFailureCallback AdsTest::Failure() {
    return [this](Error error) { outcomes.emplace_back(Engine::EnumName(error)); };
}

AdsTest::Texts AdsTest::Events(std::string_view prefix) const {
    // Filters a copy, so a test can ask for several prefixes in turn.
    Texts found = events;
    std::erase_if(found, [prefix](const std::string& event) { return !event.starts_with(prefix); });
    return found;
}

AdsTest::Texts AdsTest::LoadedUnits(std::string_view format) {
    Texts units;
    for (const Engine::Reader& entry : JournalEntries("ad-mediation", "load")) {
        if (format.empty() || entry["format"].AsString() == format) {
            units.push_back(entry["unit"].AsString());
        }
    }
    return units;
}
