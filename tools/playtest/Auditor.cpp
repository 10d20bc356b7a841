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
        paidLevels.clear();
        paidStage = {};
    }
    CheckPoses();
    CheckStrays();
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

void Auditor::CheckWallet() {
    const bool isClearShown = Session::IsShown(PanelType::LevelClear);
    const bool isClearNew = !std::exchange(wasClearShown, isClearShown);
    if (!isClearShown) {
        owed.reset();
    } else if (isClearNew) {
        owed = ThisStageManager::GetInstance().TotalEarnCoinAmount();
    }

    const std::int64_t now = Velmora::MoneyManager::Instance().CurrentAmount();
    const std::int64_t change = now - std::exchange(wallet, now).value_or(now);
    if (change == 0) {
        return;
    }
    const auto shop = Scene::Instance().FindComponent<ItemGroupController>();
    const auto due = std::exchange(owed, std::nullopt);
    const bool isEarned = due && (change == *due || change == VideoPayFor(*due));
    const bool isTraded =
        shop && (change == CoinVideoPay || (shop->IsRouletteRunning() && change == -shop->CurrentPrice()));
    if (!isEarned && !isTraded) {
        Report(fmt::format("the wallet changed by {} where {} was due", change, due.value_or(0)));
    }
    if (isEarned) {
        if (!paidLevels.insert(level).second) {
            Report(fmt::format("level counter {} was paid twice", level));
        }
        if (const auto stage = CurrentStage()) {
            paidStage = stage.MyHandle();
        }
    }
}

void Auditor::CheckTakenClear() {
    const auto stage = CurrentStage();
    if (!stage || stage.MyHandle() != paidStage) {
        return;
    }
    if (stage->IsFailed() || Session::IsShown(PanelType::Continue)) {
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
