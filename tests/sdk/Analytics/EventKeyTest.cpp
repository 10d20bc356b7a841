/*
 * Checks the rules by which event names are cleaned, keys are built and filters are combined.
 * Validation gives back a usable name together with the errors it found, and the key factories
 * produce names cleaned in the same way. Filters are shared objects that And and Not join into new
 * ones, simplifying where they can.
 */
#include "sdk/Analytics/Adapters/EventKeyFilter.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Analytics/EventKeyValidator.h"

#include <gmock/gmock.h>

using namespace Zandrix::Analytics;
using namespace Zandrix::Analytics::Adapters;
using namespace DefaultEventKeys;
using testing::ElementsAre;

TEST(EventKeyTest, AnyTextBecomesANameThatTheServicesAccept) {
    // Dots, hyphens, plus signs and spaces turn into underscores, while a percent sign or an
    // accented letter is dropped. The emoji is reported twice, once for each of its UTF-16 units.
    // In the last case 40 characters become 41 with the "X" in front, so one "a" is cut to return
    // to 40. The prefix check minds the case: "Ga_open" passes.
    const struct {
        std::string given;
        std::string name;
        std::string errors;
    } cases[] = {
        {"stage_start", "stage_start", ""},
        {"ad.banner-show+1 B", "ad_banner_show_1_B", "Wrong char:.\nWrong char:-\nWrong char:+\nWrong char: "},
        {"sc%oré", "scor", "Wrong char:%\nWrong char:é"},
        {"a😀", "a", "Wrong char:😀\nWrong char:😀"},
        {"%", "Invalid", "Wrong char:%\nName is empty"},
        {"", "Invalid", "Name is empty"},
        {"Ga_open", "Ga_open", ""},
        {std::string(40, 'a'), std::string(40, 'a'), ""},
        {"ga_" + std::string(37, 'a'), "Xga_" + std::string(36, 'a'), "Invalid prefix:ga_\nName is too long"},
    };
    for (const auto& [given, name, errors] : cases) {
        const Validation result = EventKeyValidator::Validate(given);
        EXPECT_EQ(result.validName, name);
        EXPECT_EQ(result.ToString(), errors) << given;
    }
}

TEST(EventKeyTest, KeysMadeFromACallersTextAreCleaned) {
    const auto item = CreateGetAnyItemEventKey("Gold-bar");
    EXPECT_EQ(item.EventName(), "Gold_bar_get");
    EXPECT_THAT(item.ParameterNames(), ElementsAre("Gold_bar_id", "quantity"));
    EXPECT_THAT(item.ParameterTypes(), ElementsAre(ParameterType::Text, ParameterType::Int));
    // This factory lowers the case as well, whereas the item key above keeps its capital. The
    // milestone number below is padded to three digits.
    EXPECT_EQ(CreateExtBestKey("Big COMBO").EventName(), "post_ext_big_combo_best");
    EXPECT_EQ(CreateMilestoneKey(EventName::DailyActivation, 3).EventName(), "daily_activation_003");
}

TEST(EventKeyTest, OfTwoKeysWithOneNameOnlyTheKeyFilterTellsThemApart) {
    const Filter byName = std::make_shared<EventNameFilter>(std::vector{EventName::PostScore});
    // The set holds addresses, so the filter matches that very key object and not another one with
    // an equal name.
    const Filter byKey = std::make_shared<EventKeyListFilter>(std::set<const IEventKey*>{&PostScoreKey});
    const Filter theOther = And(byName, Not(byKey));

    EXPECT_TRUE(theOther->IsTargetEventKey(PostStageScoreKey));
    EXPECT_FALSE(theOther->IsTargetEventKey(PostScoreKey));
    EXPECT_FALSE(theOther->IsTargetEventKey(StartStageKey));
}

TEST(EventKeyTest, CombinedFiltersStayFlat) {
    const Filter all = std::make_shared<AllFilter>();
    const Filter none = std::make_shared<ZeroArgFilter>();
    const Filter one = std::make_shared<OneArgFilter>();

    // Without the flattening, the outer filter would hold two members, the first of them another
    // AndFilter.
    const auto combined = std::dynamic_pointer_cast<const AndFilter>(And(And(all, none), one));
    EXPECT_THAT(combined->Filters(), ElementsAre(all, none, one));
    // Filters are compared as pointers here, so the double negation must return the original
    // object and not an equal one.
    EXPECT_EQ(Not(Not(one)), one);
}
