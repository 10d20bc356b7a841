#pragma once

#include "tools/playtest/Session.h"

namespace Playtest {

/// Watches a session for what must never happen, whatever the player does. Each different violation is printed.
class Auditor {
public:
    explicit Auditor(Session& session) : session(session) {}

    /// To be called after every frame.
    void Check();
    void Report(std::string_view violation);
    int Violations() const { return static_cast<int>(violations.size()); }

private:
    /// What one stage of the level in play has put into the level's total, as the stage itself tells it.
    struct StageCoins {
        Engine::Handle stage;
        bool isLast = false;
        bool hasPaid = false;
        int coins = 0;
    };

    void CheckPoses();
    void CheckStrays();
    void CountLevelCoins();
    void CheckClearScreen();
    void CheckWallet();
    void CheckTakenClear();
    int LevelCoins() const;

    Session& session;
    std::set<std::string> violations;
    int level = 0;
    std::optional<std::int64_t> wallet;
    bool hasSeenRewardedVideo = false; ///< Since the wallet last changed.
    /// The stages of the level in play that have cleared, and what each has paid.
    std::vector<StageCoins> levelCoins;
    bool isLevelPaid = false; ///< The level-clear screen has paid for them.
    /// The stage in play at this frame and at the one before, as it was then.
    StageCoins thisFrameStage;
    StageCoins lastFrameStage;
    int total = 0; ///< The level's total as the stage manager keeps it, at the last frame.
    /// The level's total when the level-clear screen that shows came up.
    std::optional<int> shownTotal;
    /// What the level-clear screen that shows has still to pay.
    std::optional<int> owed;
    /// Last stages that have paid into their level's total, since the app was last launched.
    int clears = 0;
    /// The level counters that the level-clear screen has paid at, with the clear at the highest counter, where every
    /// clear pays at the same number.
    std::set<std::pair<int, int>> paidClears;
    int launch = 0;
    /// The stage whose clear the player has been paid for.
    Engine::Handle paidStage;
    /// The stage whose clear was last taken, and whether it read as failed when it was.
    Engine::Handle takenStage;
    bool wasFailedWhenTaken = false;
};

} // namespace Playtest
