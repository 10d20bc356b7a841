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
    void CheckPoses();
    void CheckStrays();
    void CheckWallet();
    void CheckTakenClear();

    Session& session;
    std::set<std::string> violations;
    int level = 0;
    std::optional<std::int64_t> wallet;
    /// What the level-clear screen that shows has still to pay.
    std::optional<int> owed;
    bool wasClearShown = false;
    /// The level counters that the level-clear screen has paid at, since the app was last launched.
    std::set<int> paidLevels;
    int launch = 0;
    /// The stage whose clear the player has been paid for.
    Engine::Handle paidStage;
};

} // namespace Playtest
