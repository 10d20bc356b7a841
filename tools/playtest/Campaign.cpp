/*
 * Plays the game level by level through its screens and keeps pictures on the way. Play waits on
 * Act again and again, and Act answers what shows: it dismisses what it can, takes coins or a
 * skin, or starts a stage and plays the solution stored for it. Only TakeCoins raises
 * levelsPlayed, which Play measures against its goal. ListStages stands apart and reads the stage
 * names from the level tables.
 */
#include "tools/playtest/Campaign.h"

#include "engine/core/scene/Scene.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/MoneyManager.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "tools/playtest/Finger.h"

#include <fmt/core.h>

using namespace Engine;

namespace Playtest {

namespace {

/// No screen asks for nothing for longer than this.
constexpr double StuckSeconds = 40;
/// Time for a screen's entrance, or a slide, to end.
constexpr double SettleSeconds = 1.2;

const LevelTable& SingleTable() {
    return *Resources::Instance().Load<LevelTable>("tables/Levels");
}

const GroupingLevelTable& GroupedTable(int pattern) {
    return *Resources::Instance().Load<GroupingLevelTable>(pattern == 2 ? "tables/Groups2" : "tables/Groups1");
}

int LevelCounter() {
    return Velmora::LevelManager::Instance().CurrentLevel();
}

} // namespace

bool Campaign::Play(std::optional<int> levels) {
    session.Step();
    Shoot("loading");
    if (!session.ReachTitle()) {
        fmt::print(stderr, "The game never came to its title screen\n");
        return false;
    }
    const int pattern = ThisGameManager::GetInstance().GroupingStagePattern();
    const int goal = levels.value_or(pattern > 0 ? GroupedTable(pattern).MaxLevel() : SingleTable().MaxLevel());
    // A level is counted before the title is back, so the loop goes on past the goal until
    // FirstTap can be tapped. The same test ahead of Act keeps it from starting one stage more.
    while (levelsPlayed < goal || !Session::CanTap("FirstTap")) {
        // The Continue panel ends the campaign at once, with no wait of 40 seconds.
        if (Session::IsShown(PanelType::Continue) ||
            !session.WaitUntil([&] { return (levelsPlayed == goal && Session::CanTap("FirstTap")) || Act(); },
                               StuckSeconds)) {
            fmt::print(stderr, "Stuck at level counter {}, on {}\n", LevelCounter(),
                       CurrentStage() ? CurrentStage()->Name() : "no stage");
            Shoot("stuck");
            return false;
        }
    }
    return true;
}

bool Campaign::Act() {
    // Pictures come before Dismiss, which may take the ad or the rating dialog away.
    if (Session::CanTap("CloseAd")) {
        Shoot("ad");
    } else if (Session::CanTap("Star4")) {
        session.Wait(SettleSeconds);
        Shoot("rating");
    }
    if (session.Dismiss()) {
        return true;
    }
    if (Session::CanTap("NextButton")) {
        TakeCoins();
    } else if (Session::IsShown(PanelType::NewSkin) && Session::CanTap("NoThanksButton")) {
        TakeSkin();
    } else if (Session::CanTap("FirstTap")) {
        PlayStage();
    } else {
        return false;
    }
    return true;
}

void Campaign::PlayStage() {
    // The title screen comes up while the camera is still on its way, and an ad may follow.
    session.Wait(SettleSeconds);
    if (!hasSeenSkinViewer && Session::CanTap("OpenSkinViewer")) {
        VisitSkinViewer();
    }
    // An ad may have come up during the waits. Returning leaves it to the next Act.
    if (!Session::CanTap("FirstTap")) {
        return;
    }
    const std::string id = CurrentStage()->Name();
    // Level counter 7 on a stage named "A" gives "007-A". The name also picks the solution.
    Shoot(fmt::format("{:03}-{}", LevelCounter(), id));
    if (session.TapToStart()) {
        Finger(session).Play(LoadScript(SolutionOf(id)));
    }
}

void Campaign::TakeCoins() {
    session.Wait(SettleSeconds);
    if (!Session::CanTap("NextButton")) {
        return;
    }
    Shoot(ThisStageManager::GetInstance().IsBonusStage() ? "clear-bonus" : "clear");
    session.TapOn("NextButton");
    // The level counts only if the button is gone within a second. A tap that did not take is left
    // for the next Act.
    if (session.WaitUntil([] { return !Session::CanTap("NextButton"); }, 1)) {
        ++levelsPlayed;
    }
}

void Campaign::TakeSkin() {
    Shoot("new-skin");
    session.TapOn("GetSkinButton");
    // Each check first dismisses what came up, and the button counts only when nothing had to be
    // dismissed. After 20 seconds without it the skin is declined.
    if (session.WaitUntil([this] { return !session.Dismiss() && Session::CanTap("SkinNextButton"); },
                          StuckSeconds / 2)) {
        session.Wait(SettleSeconds);
        Shoot("new-skin-taken");
        session.TapOn("SkinNextButton");
    } else {
        session.TapOn("NoThanksButton");
    }
    session.WaitUntil([] { return !Session::IsShown(PanelType::NewSkin); }, 1);
}

void Campaign::VisitSkinViewer() {
    hasSeenSkinViewer = true;
    session.TapOn("OpenSkinViewer");
    session.Wait(SettleSeconds);
    Shoot("skin-viewer");
    session.TapOn("CloseSkinViewer");
    session.Wait(SettleSeconds);
}

void Campaign::Shoot(const std::string& name) {
    // An empty folder path turns pictures off, and a name that comes again keeps its first
    // picture.
    if (!shots.empty() && shotNames.insert(name).second) {
        session.Photograph().SavePng(shots / (name + ".png"));
    }
}

std::string Campaign::ToJson() {
    return fmt::format(R"({{"levels": {}, "level_counter": {}, "coins": {}, "errors": {}}})", levelsPlayed,
                       LevelCounter(), Velmora::MoneyManager::Instance().CurrentAmount(), Errors());
}

std::vector<std::string> ListStages() {
    const Session session({});
    std::vector<std::string> ids;
    const auto add = [&ids](const StageTemplate& stage) {
        const std::string id = std::filesystem::path(stage.Name()).filename();
        // Keeps the order of first appearance, the single table ahead of the grouped ones.
        if (std::ranges::count(ids, id) == 0) {
            ids.push_back(id);
        }
    };
    for (const LevelInfo& level : SingleTable().Entries()) {
        add(level.stageTemplate);
    }
    for (const int pattern : {1, 2}) {
        for (const GroupLevelInfo& group : GroupedTable(pattern).Entries()) {
            std::ranges::for_each(group.stageList, add);
        }
    }
    return ids;
}

} // namespace Playtest
