/*
 * Checks how objects, records and curves are read from JSON. Templates are written as assets,
 * instantiated and examined for where their references lead, how overrides combine, and what a
 * faulty asset reports. The later tests leave the scene aside and check that a described record
 * survives storing and a failed read, and that a curve behaves between and beyond its keys.
 */
#include "engine/core/math/Curve.h"
#include "engine/core/scene/Template.h"
#include "tests/engine/core/Probe.h"

using namespace Engine;
using testing::AllOf, testing::Gt, testing::HasSubstr, testing::Lt, testing::SizeIs, testing::StartsWith,
    testing::ThrowsMessage;

namespace {

class DataTest : public ProbeTest {
protected:
    void SetUp() override {
        Boot();
        // References are given as text: a name finds an object, a dot means the object itself, and
        // a colon separates an object from the action to call on it.
        WriteAsset("Winch", R"({
            // Comments are allowed.
            "Probe": {"weight": 2, "partner": "Drum", "others": ["Drum", "."], "listener": "Drum:Ring"},
            "children": {"Drum": {"Probe": {"weight": 3}}, "Handle": {}}})");
    }
};

TEST_F(DataTest, ACopyRefersToItsOwnPartsAndStillToWhatIsOutside) {
    const Ref<Probe> first = Template<Probe>("Winch").Instantiate();
    Probe& outsider = MakeProbe("Outsider");
    // This reference leads out of the winch, so the copy must keep it, while references to the
    // winch's own parts must move to the copy's parts.
    first->partner->partner = outsider;
    const Ref<SceneObject> second = Instantiate(first->Owner(), {.position = Vec3{1, 2, 3}});
    // With the first winch gone, a copy that still referred to its parts could not pass the checks
    // below.
    Destroy(first->Owner());

    const Ref<Probe> copy = second->GetComponent<Probe>();
    const Ref<SceneObject> drum = second->FindChild("Drum");
    EXPECT_EQ(copy->partner, drum->GetComponent<Probe>());
    EXPECT_EQ(copy->partner->partner.Get(), &outsider);
    EXPECT_TRUE(copy->others == (std::vector{drum, second}));
    // The drum has no position of its own, so it stands where its parent was put.
    EXPECT_THAT(drum->Position(), IsNear({1, 2, 3}));
    // Called to clear what the diary holds so far, so that the next reading shows only what the
    // listener causes.
    TakeDiary();
    copy->listener.Invoke();
    EXPECT_EQ(TakeDiary(), "Drum.ring");
}

// Overrides merge field by field. On the right, the weight becomes 5 but the partner still comes
// from the template, and the drum gains a partner while keeping its weight of 3. "Probe#2" adds a
// second probe, which "Right#2" then refers to. A null removes the child from that copy alone.
TEST_F(DataTest, ATemplateIsBuiltOnAnotherWithOverrides) {
    const SceneObject& stage = Build(R"({"children": {
        "Left": {"template": "Winch"},
        "Right": {"template": "Winch", "Probe": {"weight": 5}, "Probe#2": {"partner": "Left/Drum"},
                  "overrides": {"Drum": {"Probe": {"partner": "Right#2"}}, "Handle": null}}}})");
    const Probe& left = Find<Probe>("Left");
    const auto right = Find("Right").GetComponents<Probe>();
    ASSERT_THAT(right, SizeIs(2));
    EXPECT_EQ(left.weight, 2);
    EXPECT_EQ(right[0]->weight, 5);
    EXPECT_EQ(right[0]->partner->weight, 3);
    EXPECT_EQ(right[0]->partner->partner, right[1]);
    EXPECT_EQ(right[1]->partner, left.partner);
    EXPECT_TRUE(stage.FindChild("Left/Handle"));
    EXPECT_FALSE(stage.FindChild("Right/Handle"));
}

TEST_F(DataTest, AWrongAssetIsAnErrorThatNamesTheFileAndThePlace) {
    // Closes a circle for the last case, where "Bad" includes "Loop" and "Loop" includes "Bad"
    // again.
    WriteAsset("Loop", R"({"children": {"Back": {"template": "Bad"}}})");
    // Each message must begin with the file and then lead to the place, down to the index in a
    // list, as in others[1] for the second entry.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"Probe\": }", "line 2"},
        {"[]", "expected a record"},
        {std::string(500, '['), "nested too deeply"},
        {R"({"children": {"A": {}, "A": {}}})", "\"A\" stands twice"},
        {R"({"children": {"A": {"Prob": {}}}})", "children.A.Prob: no component"},
        {R"({"positon": [0, 0, 0]})", "positon: an object has no such property"},
        {R"({"position": [0, 0]})", "position: expected 3 numbers"},
        {R"({"layer": "Flor"})", "no layer \"Flor\""},
        {R"({"Probe": {"wieght": 1}})", "Probe.wieght: Probe has no such field"},
        {R"({"Probe": {"weight": "heavy"}})", "Probe.weight: expected a number"},
        {R"({"Probe": {"others": [".", "Ghost"]}})", "Probe.others[1]: no object is called \"Ghost\""},
        {R"({"Probe": {"partner": "A"}, "children": {"A": {}}})", "\"A\" has no Probe"},
        {R"({"Probe": {"listener": ".:Sing"}})", "the action \"Sing\""},
        {R"({"Probe": {"partner": "Drum"}, "children": {"A": {"template": "Winch"}, "B": {"template": "Winch"}}})",
         "\"Drum\" may mean"},
        {R"({"template": "Winch", "overrides": {"Drun": {}}})", "overrides.Drun: no object"},
        {R"({"template": "Nowhere"})", "template: Nowhere.json: there is no such asset"},
        {R"({"template": "Loop"})", "Loop.json: children.Back.template: Bad.json includes itself"},
    };
    Template<>("Winch").Instantiate();
    // Counted before the cases, as a build that fails partway must leave none of its objects in
    // the scene.
    const int objects = Scene::Instance().ObjectCount();
    for (const auto& [text, message] : cases) {
        WriteAsset("Bad", text);
        EXPECT_THAT([] { Template<>("Bad").Instantiate(); },
                    ThrowsMessage<DataError>(AllOf(StartsWith("Bad.json"), HasSubstr(message))));
        EXPECT_EQ(Scene::Instance().ObjectCount(), objects) << text;
    }
}

// The values are neither zero-based nor adjacent, so a stored position in the list would not pass
// for the stored value.
enum class Mood { Sad = -1, Glad = 3 };

struct Entry {
    static void Describe(Fields<Entry>& fields) { fields.Add("Rate", &Entry::rate).Add("Mood", &Entry::mood); }

    float rate = 0.1f;
    Mood mood = Mood::Sad;
};

struct Record : Entry {
    // Including the base first puts its fields ahead of "Entries" in the stored text; the order of
    // these calls is the order of storing.
    static void Describe(Fields<Record>& fields) { fields.Include<Entry>().Add("Entries", &Record::entries); }

    std::vector<Entry> entries;
};

TEST_F(DataTest, AStoredRecordKeepsItsOrderAndIsFilledWhollyOrNotAtAll) {
    Record record;
    // An unknown field is skipped and a missing one keeps its default, so "Rate" stays 0.1. An
    // enumerator may be read by name but is stored as its number, 3 for "Glad".
    FromJson(R"({"Entries": [{"Mood": "Glad"}], "FromALaterVersion": 1})", "save", record);
    const std::string stored = R"({"Rate":0.1,"Mood":-1,"Entries":[{"Rate":0.1,"Mood":3}]})";
    EXPECT_EQ(ToJson(record), stored);
    // "Rate" is valid here and comes before the faulty "Entries", so a reader that filled fields
    // as it went would leave 2 behind.
    EXPECT_THAT([&] { FromJson(R"({"Rate": 2, "Entries": 5})", "save", record); },
                ThrowsMessage<DataError>(StartsWith("save: Entries")));
    EXPECT_EQ(ToJson(record), stored);
}

TEST_F(DataTest, ACurvePassesThroughItsKeysWithoutSwingingPastAPeak) {
    const auto curve = Reader::Parse("[[0, 0], [0.2, 1], [1, 0.5]]", "curve").As<Curve>();
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1);
    EXPECT_THAT(curve.Evaluate(0.3f), AllOf(Lt(1), Gt(0.9f)));
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.5f);
    EXPECT_FLOAT_EQ(Reader::Parse("\"easeIn\"", "curve").As<Curve>().Evaluate(0.5f), 0.25f);
}

} // namespace
