#include "tools/playtest/Auditor.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/MoneyManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/UI/Skins/ItemGroupController.h"
#include "tools/playtest/StageRun.h"

#include <fmt/core.h>

using namespace Engine;

namespace Playtest {

namespace {

constexpr int CoinVideoPay = 300;

/// Fourfold, and rounded up when that ends in 6 or 8.
int VideoPayFor(int coins) {
    const int fourfold = 4 * coins;
    return fourfold % 10 >= 6 ? fourfold + 4 : fourfold;
}

} // namespace

void Auditor::Check() {
    const int levelBefore = std::exchange(level, Velmora::LevelManager::Instance().CurrentLevel());
    if (level < levelBefore) {
        Report(fmt::format("the level counter fell from {} to {}", levelBefore, level));
    }
    if (std::exchange(launch, session.Launches()) != launch) {
        levelCoins.clear();
        isLevelPaid = false;
        clears = 0;
        paidClears.clear();
        paidStage = {};
    }
    CheckPoses();
    CheckStrays();
    CountLevelCoins();
    CheckClearScreen();
    CheckWallet();
    CheckTakenClear();
}

void Auditor::CheckPoses() {
    if (const auto stage = CurrentStage()) {
        for (const auto& body : stage->GetComponentsBelow<RigidBody>()) {
            if (!IsFinite(body->Position()) || !IsFinite(body->Rotation()) || !IsFinite(body->Velocity())) {
                Report(fmt::format("the pose of {} is not a number", body->Owner().Path()));
            }
        }
    }
}

void Auditor::CheckStrays() {
    const bool isSliding = Camera::Main()->Owner().Position().x != 0;
    if (!isSliding && CurrentStage() && CurrentStage()->IsPlayable()) {
        for (const std::string& part : FindStrays()) {
            Report(fmt::format("{} is off the screen", part));
        }
    }
}

void Auditor::CountLevelCoins() {
    const int totalBefore = std::exchange(total, ThisStageManager::GetInstance().TotalEarnCoinAmount());
    const auto stage = CurrentStage();
    lastFrameStage = std::exchange(thisFrameStage, stage ? StageCoins{.stage = stage.MyHandle(),
                                                                      .isLast = stage->IsLastStage(),
                                                                      .hasPaid = stage->HasPaid(),
                                                                      .coins = stage->EarnCoinAmount()}
                                                         : StageCoins{});
    // A last stage that is built again, as after a failure, pays again; but the level-clear screen pays for the clear
    // that brought it up. A middle stage that has paid has moved the level on, and its coins stay in the level.
    std::erase_if(levelCoins, [isClearShown = Session::IsShown(PanelType::LevelClear)](const StageCoins& stage) {
        return !stage.stage.IsAlive() && ((stage.isLast && !isClearShown) || !stage.hasPaid);
    });
    if (!stage || stage.MyHandle() == paidStage) {
        return;
    }
    // The first stage after the one that the level-clear screen has paid for begins the next level.
    if (std::exchange(isLevelPaid, false)) {
        levelCoins.clear();
    }
    if (!stage->IsLevelClear() && !stage->HasPaid()) {
        return;
    }
    auto found = std::ranges::find(levelCoins, stage.MyHandle(), &StageCoins::stage);
    if (found == levelCoins.end()) {
        found = levelCoins.insert(found, {.stage = stage.MyHandle(), .isLast = stage->IsLastStage()});
    }
    int paying = 0;
    if (stage->HasPaid() && !std::exchange(found->hasPaid, true)) {
        paying = stage->EarnCoinAmount();
        clears += found->isLast ? 1 : 0;
    }
    // Coins that a cleared stage picks up go straight into the total.
    found->coins += paying + std::max(total - totalBefore - paying, 0);
}

int Auditor::LevelCoins() const {
    int coins = 0;
    for (const StageCoins& stage : levelCoins) {
        coins += stage.coins;
    }
    return coins;
}

void Auditor::CheckClearScreen() {
    if (!Session::IsShown(PanelType::LevelClear)) {
        shownTotal.reset();
        owed.reset();
        return;
    }
    if (!shownTotal) {
        shownTotal = total;
        const auto stage = CurrentStage();
        if (!stage || !stage->IsLastStage() || !stage->HasPaid()) {
            Report("the level-clear screen came up over a stage that had not cleared");
            // The last stage paid, and was taken away, in the frame that brought the screen up.
            if (lastFrameStage.isLast && !lastFrameStage.stage.IsAlive() &&
                std::ranges::find(levelCoins, lastFrameStage.stage, &StageCoins::stage) == levelCoins.end()) {
                levelCoins.push_back(
                    {.stage = lastFrameStage.stage, .isLast = true, .hasPaid = true, .coins = lastFrameStage.coins});
                ++clears;
            }
        }
        owed = LevelCoins();
        if (total != *owed) {
            Report(fmt::format("the level's total was {} where its stages had earned {}", total, *owed));
        }
    } else if (total != *shownTotal) {
        Report(fmt::format("the level's total changed from {} while its clear screen was up", *shownTotal));
    }
}

void Auditor::CheckWallet() {
    const std::int64_t now = Velmora::MoneyManager::Instance().CurrentAmount();
    const std::int64_t change = now - std::exchange(wallet, now).value_or(now);
    hasSeenRewardedVideo = hasSeenRewardedVideo || Scene::Instance().Find("RewardNote");
    if (change == 0) {
        return;
    }
    const auto shop = Scene::Instance().FindComponent<ItemGroupController>();
    // The skin viewer's coin video pays once it has been watched, even where the viewer was closed before it showed.
    const bool hasSeenVideo = std::exchange(hasSeenRewardedVideo, false);
    const bool isCoinVideoPaid =
        change == CoinVideoPay &&
        (shop || (hasSeenVideo && Scene::Instance().FindComponent<ItemGroupController>(Search::All)));
    const auto due = std::exchange(owed, std::nullopt);
    const bool isEarned = due && (change == *due || change == VideoPayFor(*due));
    const bool isTraded = isCoinVideoPaid || (shop && shop->IsRouletteRunning() && change == -shop->CurrentPrice());
    if (!isEarned && !isTraded) {
        Report(fmt::format("the wallet changed by {} where {} was due", change, due.value_or(0)));
    }
    // The level-clear screen has paid, rightly or not: what it paid for is done with, so that the next level is judged
    // on its own.
    if (due && !isTraded) {
        const bool isTop = level == Velmora::LevelManager::maxLevel;
        if (!paidClears.emplace(level, isTop ? clears : 0).second) {
            Report(fmt::format("{}level counter {} was paid twice", isTop ? "a clear at " : "", level));
        }
        isLevelPaid = true;
        if (const auto stage = CurrentStage()) {
            paidStage = stage.MyHandle();
        }
    }
}

void Auditor::CheckTakenClear() {
    const auto stage = CurrentStage();
    if (!stage) {
        return;
    }
    // The player's choice on the level-clear screen makes the clear final, before a video pays; a middle stage of a
    // group that has paid has moved the level on.
    const bool isTaken =
        stage->IsClearTaken() || stage.MyHandle() == paidStage || (stage->HasPaid() && !stage->IsLastStage());
    const bool isFailed = stage->IsFailed() || Session::IsShown(PanelType::Continue);
    if (!isTaken) {
        return;
    }
    if (std::exchange(takenStage, stage.MyHandle()) != stage.MyHandle()) {
        wasFailedWhenTaken = isFailed;
    }
    if (isFailed && !wasFailedWhenTaken) {
        Report("a clear that the player had taken turned into a failure");
    }
}

void Auditor::Report(std::string_view violation) {
    if (!violations.emplace(violation).second) {
        return;
    }
    fmt::print(stderr, "{:7.2f} Violation at level counter {}: {}\n", session.Seconds(), level, violation);
}

} // namespace Playtest
