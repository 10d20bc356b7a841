#include "sdk/RemoteConfig/RemoteConfigManager.h"

#include "engine/core/Files.h"
#include "engine/core/scene/Component.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/User/UserDataManager.h"
#include "services/configuration/LocalRemoteConfiguration.h"
#include "tests/support/SdkTest.h"

using namespace Zandrix::RemoteConfig;
using namespace testing;
using namespace std::chrono_literals;
using Error = RemoteConfigManager::Error;

namespace {

struct Offer : RemoteConfigJson {
    static void Describe(Engine::Fields<Offer>& fields) { fields.Add("coins", &Offer::coins); }

    int coins = 0;
};

class Tuning : public Engine::Component, public RemoteConfigurableAttribute {
public:
    static void Describe(Engine::Fields<Tuning>& fields) {
        fields.Add("lives", &Tuning::lives)
            .Add("speed", &Tuning::speed)
            .Add("motto", &Tuning::motto)
            .Add("size", &Tuning::size);
    }

    std::vector<RemoteConfigValueAttribute> RemoteConfigValues() const override {
        return {{"lives"}, {"speed", "top_speed"}, {"motto"}};
    }

    int lives = 3;
    float speed = 1;
    std::string motto = "Heave";
    Engine::Vec2 size{0};
};

class RemoteConfigManagerTest : public SdkTest {
protected:
    static RemoteConfigManager& Remote() { return RemoteConfigManager::Instance(); }

    void Publish(std::string_view json) { Engine::Files::Write(host.DataDirectory() / "remote-config.json", json); }

    /// The suite fetches and activates as soon as it is up.
    void StartSuite() {
        Zandrix::Analytics::FirebaseAnalytics::Instance().Activate(true);
        Step(5);
    }

    void Request() {
        Remote().FetchAsync([this](Error error) { outcomes.push_back(error); });
    }

    void Listen() {
        Remote().AddFetchedForABTestEventListener([this] { heard.push_back(Remote().GetString("word")); },
                                                  [this](Error) { heard.emplace_back("failure"); });
    }

    std::size_t Fetches() { return JournalEntries("remote-configuration", "fetch").size(); }

    std::vector<Error> outcomes;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(RemoteConfigManagerTest, AllRequestsOfARunShareOneFetch) {
    Publish(R"({"word": "hello"})");
    Listen();
    Request();
    Request();
    RunFor(1);
    EXPECT_EQ(Fetches(), 0u) << "the suite is not up";

    StartSuite();
    Request();
    Listen();
    EXPECT_THAT(outcomes, ElementsAre(Error::None, Error::None, Error::None));
    EXPECT_THAT(heard, ElementsAre("hello", "hello"));
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(RemoteConfigManagerTest, ARequestFailsAfterThirtySecondsWithoutTheSuiteAndMayBeRepeatedFromItsCallback) {
    Publish(R"({"word": "hello"})");
    Listen();
    std::string word;
    std::vector<std::string> warnings;
    Remote().FetchAsync([&](Error error) {
        outcomes.push_back(error);
        word = Remote().GetString("word", "none");
        warnings = TakeWarnings();
        Listen();
        Request();
    });
    RunFor(29.9);
    EXPECT_THAT(outcomes, IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(outcomes, ElementsAre(Error::Faulted));
    EXPECT_THAT(heard, ElementsAre("failure", "failure"));
    // The file has the key, but it was never fetched.
    EXPECT_EQ(word, "none");
    EXPECT_THAT(warnings, Contains("FirebaseRemoteConfig has no value of \"word\" yet: the remote configuration has "
                                   "not been fetched in this run (its fetch failed)"));

    StartSuite();
    EXPECT_THAT(outcomes, ElementsAre(Error::Faulted, Error::None));
    EXPECT_EQ(Remote().GetString("word", "none"), "hello");
    EXPECT_EQ(Remote().GetString("missing", "none"), "none");
    EXPECT_THAT(TakeWarnings(), Contains("FirebaseRemoteConfig does not contains key: missing"));
}

TEST_F(RemoteConfigManagerTest, AServiceThatNeverAnswersIsGivenUpAndItsLateAnswerIgnored) {
    using Service = Services::LocalRemoteConfiguration;
    for (const auto request : {&Service::fetching, &Service::activation}) {
        Restart();
        heard.clear();
        Services::Responder& responder = Local<Service>().*request;
        responder.Stall();
        Listen();
        StartSuite();
        RunFor(29.5);
        EXPECT_THAT(heard, IsEmpty());
        RunFor(1);
        EXPECT_THAT(heard, ElementsAre("failure"));

        responder.Recover();
        Step(5);
        EXPECT_THAT(heard, ElementsAre("failure"));
        Request();
        Step(5);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Error::None));
    }
}

TEST_F(RemoteConfigManagerTest, NothingIsFetchedInASensitiveRegionUnlessTheSettingsAllowIt) {
    host.info.region = "CN";
    StartSuite();
    Request();
    EXPECT_THAT(outcomes, ElementsAre(Error::Faulted));
    EXPECT_EQ(Fetches(), 0u);

    PatchAsset("Settings/RemoteConfigManager", R"({"usesInGoogleSensitiveRegion": true})");
    Restart();
    StartSuite();
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(RemoteConfigManagerTest, AValueOfTheWrongTypeGivesAWarningAndTheDefault) {
    Publish(R"({"count": 12, "quoted": "13", "ratio": 0.5, "flag": true, "offer": {"coins": 9},
                "word": "soon", "list": [1], "nothing": null, "huge": 1e30, "nan": "nan",
                "badOffer": {"coins": "many"}, "cutOffer": "{\"coins\":", "outside": "../secret",
                "largest": 2147483647, "beyond": 2147483648, "below": -2147483649, "far": 99999999999,
                "exponent": "1e3", "spaced": " 12", "trailing": "12abc", "vast": 1e39})");
    StartSuite();
    EXPECT_EQ(Remote().GetInt("count"), 12);
    EXPECT_EQ(Remote().GetInt("spaced"), 12);
    EXPECT_EQ(Remote().GetInt("largest"), 2147483647);
    EXPECT_EQ(Remote().GetLong("far"), 99999999999);
    EXPECT_EQ(Remote().GetDouble("vast"), 1e39);
    EXPECT_EQ(Remote().GetLong("quoted"), 13);
    EXPECT_EQ(Remote().GetFloat("ratio"), 0.5f);
    EXPECT_TRUE(Remote().GetBool("flag"));
    EXPECT_THAT(Remote().GetJson<Offer>("offer"),
                Optional(AllOf(Field(&Offer::coins, 9), Field(&Offer::ConfigKey, "offer"))));
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    for (const char* key : {"word", "list", "nothing", "huge", "ratio", "flag", "missing", "beyond", "below", "far",
                            "exponent", "trailing"}) {
        EXPECT_EQ(Remote().GetInt(key, 7), 7) << key;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(key)));
    }
    EXPECT_EQ(Remote().GetFloat("vast", 7), 7);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("vast")));
    for (const char* key : {"word", "nan", "list"}) {
        EXPECT_EQ(Remote().GetDouble(key, 7), 7) << key;
        EXPECT_TRUE(Remote().GetBool(key, true)) << key;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(key), HasSubstr(key)));
    }
    for (const char* key : {"badOffer", "cutOffer", "list", "outside"}) {
        EXPECT_FALSE(Remote().GetJson<Offer>(key)) << key;
        EXPECT_FALSE(Remote().GetResource<Offer>(key)) << key;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(key), HasSubstr(key)));
    }
}

TEST_F(RemoteConfigManagerTest, AMalformedFileFailsTheFetchAndLosesNoActivatedValue) {
    Publish(R"({"count": 12})");
    StartSuite();
    for (const char* damaged : {"", R"({"count": 1)", "[1, 2]", "\xff\xfe"}) {
        Publish(damaged);
        Restart();
        TakeWarnings();
        Request();
        StartSuite();
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Error::Faulted));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("remote-config.json")));
        EXPECT_EQ(Remote().GetInt("count"), 12);
        EXPECT_EQ(Remote().GetInt("other", 7), 7);
    }
}

TEST_F(RemoteConfigManagerTest, AFetchServesUntilItsCacheExpiresExceptInDevelopment) {
    PatchAsset("Settings/RemoteConfigManager", R"({"cacheExpiration": {"unit": "Hours", "value": 12}})");
    const auto seenAfter = [this](int published, std::chrono::hours wait) {
        Publish(fmt::format(R"({{"count": {}}})", published));
        host.PassTime(wait);
        Restart();
        StartSuite();
        return Remote().GetInt("count");
    };
    EXPECT_EQ(seenAfter(1, 0h), 1);
    EXPECT_EQ(seenAfter(2, 11h), 1);
    EXPECT_EQ(seenAfter(3, 1h), 3);
    host.info.flavour = Platform::Flavour::Development;
    EXPECT_EQ(seenAfter(4, 0h), 4);
}

TEST_F(RemoteConfigManagerTest, ValuesThatWereOnlyFetchedAreActivatedAsTheAppQuits) {
    HideAsset("Settings/RemoteConfigManager");
    Publish(R"({"count": 12})");
    StartSuite();
    Request();
    Step(5);
    EXPECT_EQ(Remote().GetInt("count", 7), 7);

    Restart();
    EXPECT_EQ(Remote().GetInt("count", 7), 12);
    EXPECT_THAT(TakeWarnings(), Contains("RemoteConfigManager: Not fetched yet: Idle"));
}

TEST_F(RemoteConfigManagerTest, BoundFieldsOfTopObjectsFollowTheActivatedValues) {
    Publish(R"({"lives": 5, "top_speed": 2.5})");
    auto& scene = Engine::Scene::Instance();
    const auto top = scene.Create("Top").AddComponent<Tuning>();
    const auto child = scene.Create("Child", top->Owner()).AddComponent<Tuning>();
    Remote().RegisterRemoteConfigValuesInCurrentScene();
    EXPECT_EQ(Remote().GetString("motto"), "Heave");
    EXPECT_THROW(RemoteConfigBindingFactory::Create("size", *top, "size"), std::logic_error);

    StartSuite();
    EXPECT_EQ(top->lives, 5);
    EXPECT_EQ(top->speed, 2.5f);
    EXPECT_EQ(top->motto, "Heave");
    EXPECT_EQ(child->lives, 3);
}

TEST_F(RemoteConfigManagerTest, ABoundFieldKeepsItsDefaultWhenTheValueDoesNotFitIt) {
    Publish(R"({"lives": 4294967301, "top_speed": 1e39})");
    const auto tuning = Engine::Scene::Instance().Create("Top").AddComponent<Tuning>();
    Remote().RegisterRemoteConfigValuesInCurrentScene();
    StartSuite();
    EXPECT_EQ(tuning->lives, 3);
    EXPECT_EQ(tuning->speed, 1);
    EXPECT_THAT(TakeWarnings(), IsSupersetOf({HasSubstr("\"lives\""), HasSubstr("\"top_speed\"")}));
}

TEST_F(RemoteConfigManagerTest, AnEnumeratorIsReadInAnySpelling) {
    using Zandrix::User::ConversionValueType;
    for (const char* text : {"AdImpressions", "adimpressions", "ad_impressions", "1"}) {
        auto type = ConversionValueType::None;
        EXPECT_TRUE(RemoteConfigManager::TryParse(text, type)) << text;
        EXPECT_EQ(type, ConversionValueType::AdImpressions);
    }
    auto type = ConversionValueType::Revenue;
    EXPECT_FALSE(RemoteConfigManager::TryParse("7", type));
    EXPECT_EQ(type, ConversionValueType::Revenue);
    EXPECT_THAT(TakeWarnings(), ElementsAre(R"(Cannot convert: "7" to ConversionValueType.)"));
}
