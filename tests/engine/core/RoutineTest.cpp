/*
 * Checks when routines resume and what ends them, by the notes they leave in the probe's diary.
 * NoteAfter makes a single wait and Count nests it; a test starts them on a probe, runs frames and
 * compares TakeDiary with the expected string.
 */
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"

using namespace Engine;
using testing::AllOf, testing::AnyOf, testing::ElementsAre, testing::HasSubstr;

namespace {

// `wait` and `what` are taken by value because the coroutine outlives the call that makes it;
// `probe` is a reference and has to exist whenever the routine runs.
template <class Wait>
Routine NoteAfter(Probe& probe, Wait wait, std::string what) {
    co_await wait;
    probe.Note(what);
}

/// Notes "one", then "two" from a routine inside it, then "three", a frame apart. `token` lives as long as it does.
Routine Count(Probe& probe, std::shared_ptr<int> token = {}) {
    probe.Note("one");
    co_await NoteAfter(probe, NextFrame{}, "two");
    co_await NextFrame{};
    probe.Note(token ? "three with the token" : "three");
}

class RoutineTest : public ProbeTest {
protected:
    /// A probe that gets no frame hooks, so that the diary holds only its routines.
    static Probe& MakeRunner() {
        Probe& probe = MakeProbe("R");
        probe.SetEnabled(false);
        // Creation has already written R.create, which would otherwise head the first string a
        // test compares.
        TakeDiary();
        return probe;
    }
};

TEST_F(RoutineTest, EachWaitEndsAtItsPlaceInTheFrame) {
    Probe& probe = MakeProbe("P");
    // The three routines start in the reverse of the order in which they are due, so the starting
    // order cannot produce the expected string.
    probe.StartRoutine(NoteAfter(probe, EndOfFrame{}, "end"));
    probe.StartRoutine(NoteAfter(probe, NextFrame{}, "frame"));
    probe.StartRoutine(NoteAfter(probe, NextFixedStep{}, "step"));
    When("P.update", [](Probe& self) { self.StartRoutine(NoteAfter(self, NextFrame{}, "later")); });
    // Two sixtieths of a second hold two fixed steps, hence P.fixed twice, with P.step after the
    // first. P.later is missing because a routine started in update waits for the next frame, not
    // for the rest of this one.
    app->RunFrame(2.0 / 60, [&probe] { probe.Note("draw"); });
    EXPECT_EQ(TakeDiary(), "P.create P.start P.fixed P.step P.fixed P.update P.frame P.late P.draw P.end");
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    Probe& probe = MakeRunner();
    Time::SetScale(0.5f);
    const RoutineHandle game = probe.StartRoutine(NoteAfter(probe, Seconds{0.1f}, "game"));
    probe.StartRoutine(NoteAfter(probe, RealSeconds{0.1f}, "real"));
    probe.StartRoutine(NoteAfter(probe, game, "after"));
    // 0.1 real seconds are 6 frames of 1/60 s. At half scale 0.1 game seconds take 12, which is
    // the last of the 5 + 1 + 5 + 1 steps; the routine waiting for that one follows in the same
    // frame.
    Step(5);
    EXPECT_EQ(TakeDiary(), "");
    Step();
    EXPECT_EQ(TakeDiary(), "R.real");
    Step(5);
    EXPECT_EQ(TakeDiary(), "");
    Step();
    EXPECT_EQ(TakeDiary(), "R.game R.after");
}

TEST_F(RoutineTest, ARoutineMayEndItselfWhileItRuns) {
    RoutineHandle handle;
    const std::function<void(Probe&)> endings[] = {
        [&handle](Probe&) { handle.Stop(); },
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) { probe.Owner().SetActive(false); },
        [](Probe& probe) { Destroy(probe.Owner()); },
    };
    for (const auto& ending : endings) {
        Probe& probe = MakeRunner();
        const auto token = std::make_shared<int>();
        When("R.two", ending);
        handle = probe.StartRoutine(Count(probe, token));
        EXPECT_EQ(TakeDiary(), "R.one");
        Step(3);
        EXPECT_THAT(TakeDiary(), AnyOf("R.two", "R.two R.destroy"));
        EXPECT_FALSE(handle.IsRunning());
        // Only the local token is left, so the coroutine's own copy has been destroyed with it.
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST_F(RoutineTest, ARoutineNeitherSurvivesDeactivationNorStartsOnAnInactiveObject) {
    Probe& probe = MakeRunner();
    probe.StartRoutine(Count(probe));
    probe.Owner().SetActive(false);
    // A refused start gives an empty handle and does not even run up to the first wait, or R.one
    // would be in the diary twice.
    EXPECT_FALSE(probe.StartRoutine(Count(probe)));
    probe.Owner().SetActive(true);
    Step(3);
    EXPECT_EQ(TakeDiary(), "R.one");
}

TEST_F(RoutineTest, AnExceptionInAnInnerRoutineEndsTheOuterAndNoOther) {
    Probe& probe = MakeRunner();
    When("R.two", [](Probe&) { throw std::runtime_error("slipped"); });
    probe.StartRoutine(Count(probe));
    probe.StartRoutine(NoteAfter(probe, NextFrame{}, "other"));
    Step(3);
    // R.three is missing because the exception passes from NoteAfter through the co_await in Count
    // and ends that too.
    EXPECT_EQ(TakeDiary(), "R.one R.two R.other");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"R\""), HasSubstr("slipped"))));
}

} // namespace
