#pragma once

#include "tests/support/GameTest.h"

/// The game with level tables of bare stages, each of which one rescue clears.
///
/// Single play has "one", "two", "bonus" and "large"; the first grouped table has the groups [one, two, large] and
/// [two, one], and the second the one group [large, one].
class GameFlowTest : public GameTest {
protected:
    GameFlowTest();

    /// Launches with that "grouping_stage_pattern".
    void LaunchPattern(int pattern);
    /// Restarts with the level counter at `level`.
    void JumpTo(int level);

    /// Waits until a stage is ready, closing ads on the way, and makes its first tap.
    void Start();
    /// Starts a stage and reports its rescue.
    void Win();
    /// Reports a death, as a part would.
    static void Lose();
    /// Taps a button that shows a rewarded video, and watches that to its end.
    void WatchVideoOf(std::string_view button);

    static std::string StageName();
    static int Level();
    static std::int64_t Coins();
    /// Of the first text on or below the object of that name.
    static std::string TextOf(std::string_view name);
    /// One character for each stage icon: 'x' when it is ticked, else 'o'.
    static std::string Icons();
};
