/*
 * Checks how work is put off: to a phase of the frame, to the main thread, or until a time, a
 * frame or a flag. Actions write words or times into lists, and the tests advance the simulated
 * frames and compare the order. The queue must keep its actions even when its container is
 * destroyed or other threads are posting. The delay helpers run on a component, for which the
 * container serves here.
 */
#include "engine/core/Time.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Common/MainThreadActionContainer.h"
#include "tests/support/SdkTest.h"

#include <atomic>
#include <numeric>
#include <thread>

using namespace testing;
using namespace Zandrix;
using Container = MainThreadActionContainer;

namespace {

class SchedulingTest : public SdkTest {
protected:
    Zandrix::Action Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    // A routine with one frame between its halves, to show that a posted routine is carried on in
    // the following frame.
    Engine::Routine NoteTwice() {
        notes.push_back("first half");
        co_await Engine::NextFrame{};
        notes.push_back("second half");
    }

    std::vector<std::string> notes;
};

using MainThreadQueueThreadsTest = SdkTest;

} // namespace

TEST_F(SchedulingTest, PostedActionsRunInTheirPhaseAndWhatTheyPostWaitsAFrame) {
    // Before the container exists no thread counts as the main one, not even this one. The posts
    // below bring it into being.
    EXPECT_FALSE(Container::IsInMainThread());
    Container::AddActionOnLateUpdate(Note("late"));
    Container::AddActionOnUpdate([this] { Container::AddActionOnUpdate(Note("posted")); });
    Container::AddActionOnUpdate(NoteTwice());
    Container::AddActionOnUpdate(Zandrix::Action{});
    Container::AddActionOnFixedUpdate(Note("fixed"));
    // With the flag set, an action posted from the main thread runs inside the call instead of
    // waiting for the frame.
    Container::AddActionOnUpdate(Note("at once"), true);
    EXPECT_TRUE(Container::IsInMainThread());
    EXPECT_THAT(notes, ElementsAre("at once"));

    Step();
    // The phases set the order, not the posting: "late" was posted first and comes last. The
    // action posted from within an update is still waiting, and the empty one was ignored.
    EXPECT_THAT(notes, ElementsAre("at once", "fixed", "first half", "late"));
    notes.clear();
    Step();
    EXPECT_THAT(notes, ElementsAre("posted", "second half"));
}

TEST_F(SchedulingTest, NeitherAFailingActionNorTheLossOfTheContainerDropsAnAction) {
    Container::AddActionOnUpdate([] { throw std::runtime_error("broken"); });
    Container::AddActionOnUpdate(Note("survivor"));
    // Destroyed while both actions are still waiting, so the queue has to outlast the component.
    Engine::Destroy(Container::Instance().Owner());
    Step();
    EXPECT_THAT(notes, ElementsAre("survivor"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(MainThreadQueueThreadsTest, EveryActionOfManyThreadsRunsOnTheMainThreadInPostingOrder) {
    constexpr int ActionsEach = 500;
    std::array<std::vector<int>, 4> received;
    std::atomic<bool> hasStrayed = false;
    {
        std::vector<std::jthread> threads;
        threads.reserve(received.size());
        // Creates the container from the main thread before any worker can post.
        Container::Instance();
        for (std::vector<int>& list : received) {
            threads.emplace_back([&] {
                for (int number = 0; number < ActionsEach; ++number) {
                    // The number is copied because the loop moves on before the action runs. The
                    // lists need no lock as long as the actions run on the main thread, and the
                    // flag, which is atomic, reports any that don't.
                    const auto receive = [&, number] {
                        hasStrayed = hasStrayed || !Container::IsInMainThread();
                        list.push_back(number);
                    };
                    Container::AddActionOnUpdate(receive, true);
                    std::this_thread::yield();
                }
            });
        }
        // Scene loads take the container away while they post.
        for (int frame = 0; frame < 200; ++frame) {
            Step();
            Engine::Destroy(Container::Instance().Owner());
        }
    }
    // Runs what was posted after the last frame of the loop.
    Step();

    std::vector<int> expected(ActionsEach);
    std::iota(expected.begin(), expected.end(), 0);
    // Comparing with 0 to 499 reveals lost, doubled and reordered actions alike.
    EXPECT_THAT(received, Each(expected));
    EXPECT_FALSE(hasStrayed);
}

TEST_F(MainThreadQueueThreadsTest, AnActionPostedBeforeThereIsAContainerStillRuns) {
    bool hasRun = false;
    // Joined at once, so the post is complete before the flag is read. Asking to run immediately
    // has no effect away from the main thread.
    std::jthread([&hasRun] { Container::AddActionOnUpdate([&hasRun] { hasRun = true; }, true); }).join();
    EXPECT_FALSE(hasRun);
    Step();
    EXPECT_TRUE(hasRun);
}

TEST_F(SchedulingTest, DelaysFollowTheirOwnClocksAndNoDelayMeansAtOnce) {
    Container& self = Container::Instance();
    Engine::Time::SetScale(0.5f);
    // A delay of zero runs the action inside the call, so there is nothing left to cancel and the
    // handle is empty. The same holds when there is no action.
    EXPECT_FALSE(DoAfterSeconds(self, 0, Note("at once")));
    EXPECT_FALSE(DoAfterSeconds(self, 1, {}));
    DoAfterSeconds(self, 1, Note("game"));
    DoAfterSecondsRealtime(self, 1, Note("real"));
    DoAfterFrames(self, 2, Note("frames"));

    Step();
    EXPECT_THAT(notes, ElementsAre("at once"));
    Step();
    EXPECT_THAT(notes, ElementsAre("at once", "frames"));
    // At half speed one second of game time takes two real ones. After some 1.93 seconds "real"
    // has come but "game" hasn't, and 0.2 seconds more bring it.
    RunFor(1.9);
    EXPECT_THAT(notes, ElementsAre("at once", "frames", "real"));
    RunFor(0.2);
    EXPECT_EQ(notes.back(), "game");
}

TEST_F(SchedulingTest, RepeatsAreCountedAndEnd) {
    std::vector<double> times;
    const auto handle = DoRepeatedly(Container::Instance(), 1, false, 3, [&times](int count) {
        times.push_back(Engine::Time::Now());
        // The time is added first, so the list's size equals the count, which starts at 1.
        EXPECT_EQ(count, std::ssize(times));
    });
    std::vector<int> periods;
    // Periods of 2 seconds end at 2 and 4, so five seconds contain two.
    DoRepeatedlyOnUpdateInSeconds(
        Container::Instance(), 2, [](int, float elapsed) { EXPECT_LE(elapsed, 2); },
        [&periods](int count) { periods.push_back(count); });
    RunFor(5);
    EXPECT_THAT(times, Pointwise(DoubleNear(0.06), {1., 2., 3.}));
    EXPECT_FALSE(handle);
    EXPECT_THAT(periods, ElementsAre(1, 2));
}

TEST_F(SchedulingTest, ATimedUpdateStartsAtOnceAndFinishesOnce) {
    std::vector<float> elapsed;
    DoOnEveryUpdate(
        Container::Instance(), 0.04f, [&elapsed](float time) { elapsed.push_back(time); }, Note("finish"));
    Step(10);
    // At 60 frames a second the updates fall at 0, 0.017 and 0.033 seconds. The next would be at
    // 0.05, beyond 0.04, so the finish takes its place.
    EXPECT_THAT(elapsed, Pointwise(FloatNear(1e-4f), {0.f, 1.f / 60, 2.f / 60}));
    EXPECT_THAT(notes, ElementsAre("finish"));
}

TEST_F(SchedulingTest, AWaitForAFlagTellsWhetherItRoseInTime) {
    const auto isLate = [] { return Engine::Time::Now() > 3; };
    std::vector<bool> answers;
    const auto answer = [&answers](bool rose) { answers.push_back(rose); };
    // The flag rises after 3 seconds: too late for the limit of 2, which answers false, and in
    // time for the limit of 5, which answers true. The third wait has no limit and just runs its
    // action.
    DoAfterFlagActivated(Container::Instance(), isLate, answer, 2);
    DoAfterFlagActivated(Container::Instance(), isLate, answer, 5);
    DoAfterFlagActivated(Container::Instance(), isLate, Note("rose"));

    RunFor(1.9);
    EXPECT_THAT(answers, IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(notes, IsEmpty());
    RunFor(4);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(notes, ElementsAre("rose"));
}
