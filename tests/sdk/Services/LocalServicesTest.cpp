/*
 * Checks a responder and a journal under stress. The responder must answer off the main thread and
 * follow the failure, stall and delay set on it, and the journal must keep whole entries and stay
 * within its limit, though two threads append at once or a write breaks off.
 */
#include "services/Journal.h"
#include "services/Responder.h"
#include "tests/support/FileSizeCap.h"
#include "tests/support/SdkTest.h"

#include <thread>

using namespace std::chrono_literals;
using namespace testing;

using LocalServicesThreadsTest = SdkTest;

TEST_F(LocalServicesThreadsTest, AResponderAnswersOffTheMainThreadAndCanFailStallOrBeLate) {
    Services::Responder responder(host);
    std::vector<bool> answers;
    const auto reply = [&](bool succeeds) {
        EXPECT_FALSE(app->IsMainThread());
        answers.push_back(succeeds);
    };
    responder.Fail();
    responder.Answer(reply);
    responder.Stall();
    responder.Answer(reply);
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre(false));

    // No new ask follows, so the `true` below answers the stalled one, 2 s after Recover: still
    // absent at 1.9 s, there by 2.1 s.
    responder.SetDelay(2s);
    responder.Recover();
    RunFor(1.9);
    EXPECT_THAT(answers, SizeIs(1));
    RunFor(0.2);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(LocalServicesThreadsTest, AJournalKeepsItsNewestEntriesWholeAndWithinItsLimit) {
    constexpr std::uintmax_t Limit = 2000;
    Services::Journal journal(host, "busy", Limit);
    const auto chatter = [&journal] {
        for (int entry = 0; entry < 100; ++entry) {
            journal.Append("chatter");
        }
    };
    {
        const std::jthread first(chatter);
        const std::jthread second(chatter);
    }
    // Both threads are joined at the end of the block, so this entry is surely the newest.
    journal.Append("last");

    std::uintmax_t size = 0;
    for (const auto& file : std::filesystem::directory_iterator(host.DataDirectory() / "journals")) {
        size += file.file_size();
    }
    EXPECT_THAT(size, AllOf(Gt(Limit / 2), Le(Limit)));
    EXPECT_EQ(JournalCalls("busy").back(), "last");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(LocalServicesThreadsTest, AnEntryCutOffByAFullDiskIsTakenBackAndTheNextOneIsWhole) {
    Services::Journal journal(host, "cut");
    journal.Append("before");
    const auto path = host.DataDirectory() / "journals/cut.jsonl";
    {
        // Room for 10 more bytes lets the entry begin but not end; the cap goes with the block,
        // before the next append.
        const FileSizeCap cap(std::filesystem::file_size(path) + 10);
        journal.Append("cut");
    }
    journal.Append("after");
    EXPECT_THAT(JournalCalls("cut"), ElementsAre("before", "after"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(path.string()), HasSubstr("too large"))));
}
