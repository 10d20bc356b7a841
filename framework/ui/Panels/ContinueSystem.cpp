/*
 * Holds one deadline and checks it in every update, until it passes or a button ends it early.
 */
#include "framework/ui/Panels/ContinueSystem.h"

#include "engine/core/Time.h"

void ContinueSystem::Describe(Engine::Fields<ContinueSystem>& fields) {
    fields.Action("DoContinue", &ContinueSystem::DoContinue).Action("DoCancel", &ContinueSystem::DoCancel);
}

void ContinueSystem::ResistAction(std::function<void(float)> countDown, Callback timeOut, Callback continued,
                                  Callback canceled) {
    onCountDown = std::move(countDown);
    onTimeOut = std::move(timeOut);
    onContinue = std::move(continued);
    onCancel = std::move(canceled);
}

void ContinueSystem::StartCountDown(float duration) {
    timeLimit = Engine::Time::RealNow() + duration;
}

void ContinueSystem::OnUpdate() {
    if (!timeLimit) {
        return;
    }
    const double remaining = *timeLimit - Engine::Time::RealNow();
    // Exactly 0 seconds left is still reported to onCountDown; the time-out comes in a later
    // frame.
    if (remaining < 0) {
        Finish(onTimeOut);
    } else if (onCountDown) {
        onCountDown(static_cast<float>(remaining));
    }
}

void ContinueSystem::Finish(const Callback& outcome) {
    // Clearing first makes the time-out fire once and lets the callback start a new countdown that
    // is not wiped afterwards.
    Clear();
    if (outcome) {
        outcome();
    }
}
