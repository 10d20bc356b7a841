/*
 * Decides when to ask for a rating, keeps the answer in encrypted preferences and sends the player
 * on according to the score. `ShowRateDialog` hands over two callbacks, which go through `Rate` or
 * `Postpone` to `SetState`, where the record in memory is changed, stamped with the time and
 * saved. `Init` has to load the record before the first prompt, because `IsPromptDue` reads only
 * the copy in memory.
 */
#include "sdk/Store/RateManager.h"

#include "engine/core/Guard.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Common/CappedSum.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/Store/StoreManager.h"
#include "sdk/UI/Dialogs/TopDialogsManager.h"

#include <utility>

namespace Zandrix::Store::Rate {

namespace {

constexpr int LowestHappyScore = 4;

} // namespace

void RateManager::RateData::Describe(Engine::Fields<RateData>& fields) {
    fields.Add("State", &RateData::State)
        .Add("RateScore", &RateData::RateScore)
        .Add("CountToShow", &RateData::CountToShow)
        .Add("changedStateDateTime", &RateData::changedStateDateTime);
}

void RateManager::Describe(Engine::Fields<RateManager>& fields) {
    fields.Add("intervalOnPostponed", &RateManager::intervalOnPostponed)
        .Add("intervalOnRefused", &RateManager::intervalOnRefused);
}

void RateManager::Init() {
    if (!std::exchange(isInitialized, true)) {
        LoadData();
    }
}

bool RateManager::ShowRateDialog(bool forced, std::function<void()> onComplete) {
    if (!forced && !IsPromptDue()) {
        // `onComplete` is not called on this path, so the caller has to carry on by itself when it
        // gets false.
        return false;
    }
    // Both answers share this closure and its copy of `onComplete`. The record is made first, then
    // the dialogs are hidden, and only then does the caller hear of it.
    const auto close = [onComplete = std::move(onComplete)](const std::function<void()>& record) {
        // The game waits behind the dialog, which has to close even when the answer cannot be stored.
        Engine::Guarded(nullptr, record);
        UI::TopDialogsManager::Instance().HideAll();
        if (onComplete) {
            onComplete();
        }
    };
    UI::TopDialogsManager::Instance().ShowRateDialog([this, close](int score) { close([&] { Rate(score); }); },
                                                     [this, close] { close([this] { Postpone(); }); });
    return true;
}

bool RateManager::IsPromptDue() const {
    if (data.State == RateState::Rated) {
        return false;
    }
    // A fresh record has the state Unrated and the earliest date, so the first prompt is measured
    // against the postponed interval and is due at once. Rounding up keeps a fractional interval
    // from ending early: 1.5 seconds count as 2.
    const UnitTimeSpan& interval = data.State == RateState::Refusal ? intervalOnRefused : intervalOnPostponed;
    // In seconds: the time since the earliest date does not fit into a finer unit.
    return DateText::Now() - data.ChangedStateDateTime() >=
           std::chrono::ceil<std::chrono::seconds>(interval.ToTimeSpan());
}

void RateManager::Rate(int score) {
    SetState(RateState::Rated, score);
    // Scores of 4 and 5 lead to the review page, 3 and below to the mail. The score is already
    // recorded by then, before the player leaves the app.
    if (score >= LowestHappyScore) {
        StoreManager::Instance().OpenReviewPage();
    } else {
        const Platform::DeviceInfo& info = Engine::CurrentDevice().Info();
        StoreManager::OpenMailer(fmt::format("{0}({1}) Feedback", info.appName, info.appVersion),
                                 "Please tell us what you didn't like: ");
    }
}

void RateManager::SetState(RateState state, int score) {
    data.State = state;
    data.RateScore = score;
    data.CountToShow = CappedSum(data.CountToShow, 1);
    data.changedStateDateTime = DateText::Format(DateText::Now());
    // `Postpone` passes 0, which is no rating and sends no event.
    if (score >= 1) {
        Analytics::AnalyticsManager::Instance().SendEvent(Analytics::DefaultEventKeys::PostRateScoreKey, score);
    }
    SaveData();
}

void RateManager::LoadData() {
    data = IOUtility::EncryptedPrefs::LoadEncryptedObject<RateData>(RateDataKey).value_or(RateData{});
}

void RateManager::SaveData() const {
    IOUtility::EncryptedPrefs::SaveEncryptedObject(RateDataKey, data);
}

void RateManager::ResetData() {
    IOUtility::EncryptedPrefs::DeleteEncryptedKey(RateDataKey);
    // The copy in memory goes too, or the next `SaveData` would write the old record back.
    data = {};
}

} // namespace Zandrix::Store::Rate
