#pragma once

#include "tools/playtest/Session.h"

namespace Playtest {

/// The game from launch, as a player who knows every solution plays it: through dialogs, screens and ads.
class Campaign {
public:
    /// With `shots`, a picture of each stage and of each kind of screen is saved in that directory.
    Campaign(const Setup& setup, std::filesystem::path shots) : session(setup), shots(std::move(shots)) {}

    /// By default one pass through the table. False, with the reason printed, when it got stuck.
    bool Play(std::optional<int> levels);

    int Errors() { return session.Errors(); }
    std::string ToJson();

private:
    /// Does whatever the screen asks for; false when it asks for nothing.
    bool Act();
    void PlayStage();
    void TakeCoins();
    void TakeSkin();
    void VisitSkinViewer();
    /// Saves only the first picture of each name.
    void Shoot(const std::string& name);

    Session session;
    std::filesystem::path shots;
    std::set<std::string> shotNames;
    int levelsPlayed = 0;
    bool hasSeenSkinViewer = false;
};

/// The ids of all stages in the level tables, each once.
std::vector<std::string> ListStages();

} // namespace Playtest
