/*
 * Takes the app through a fixed series of actions and throws as soon as an expectation fails.
 * TourManagers steps a bare host and calls the managers directly, while TourGame works on a
 * launched game through the buttons of a Session, with some direct calls between. HurryUntil
 * carries the game from screen to screen and runs Check after each step, so damage shows up near
 * the frame that caused it. Both tours come to a day away and another Check near their end.
 */
#include "tools/fuzz/Tour.h"

#include "app/Setup.h"
#include "engine/core/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "framework/Common/LangLocalizer.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/MoneyManager.h"
#include "game/Common/ThisGameManager.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Common/RuntimeInitializer.h"
#include "sdk/StageSystem/StageScoreManager.h"
#include "sdk/Store/RateManager.h"
#include "sdk/User/UserDataManager.h"
#include "tools/fuzz/Target.h"

using Playtest::Session;
using Zandrix::Ads::AdManager;
using Zandrix::Store::Rate::RateManager;

namespace Fuzz {

namespace {

/// Frames this long take the game through its waits in few steps.
constexpr double LongFrameSeconds = 1;
constexpr int LongestWaitFrames = 60;

/// A damaged value may be reported as an error, but must not throw.
void CheckError(const std::string& error) {
    Require(!error.starts_with("Exception"), error);
}

void Check(Host::HeadlessHost& host) {
    std::ranges::for_each(host.TakeLog(Platform::LogLevel::Error), CheckError);
    Require(Velmora::MoneyManager::Instance().CurrentAmount() >= 0, "the wallet is in debt");
    for (const auto& image : Engine::Scene::Instance().FindComponents<Engine::Image>()) {
        // Only NaN and the infinities fail here. A fill of -1 or 2 is finite and passes.
        Require(std::isfinite(image->FillAmount()), image->Name() + " is filled to no number");
    }
}

// The day goes by between pause and resume, so the app meets the new time as it comes back. The
// step gives it a frame to act on that.
void StayAway(Host::HeadlessHost& host) {
    Engine::App::Current().Pause(true);
    host.PassTime(std::chrono::days{1});
    Engine::App::Current().Pause(false);
    host.Step();
}

/// Dismisses whatever comes until `done` holds.
void HurryUntil(Session& session, const std::function<bool()>& done, std::string_view complaint) {
    // The condition is asked before each step, so one that holds already costs no frame, and one
    // that comes true in the 60th step still passes.
    for (int frame = 0; !done(); ++frame) {
        Require(frame < LongestWaitFrames, complaint);
        session.Dismiss();
        session.Device().Step(LongFrameSeconds);
        Check(session.Device());
    }
}

/// Remote configuration may demand an update. That dialog leads only to the store.
bool IsUpdateDemanded(Session& session) {
    return !session.Device().openedLinks.empty();
}

bool IsAtTitle() {
    return Session::CanTap("FirstTap");
}

// An offer with a NoThanksButton may stand between the clear screen and the title, so either one
// counts.
bool IsPastClearScreen() {
    return IsAtTitle() || Session::CanTap("NoThanksButton");
}

void VisitSkinViewer(Session& session) {
    if (session.TapOn("OpenSkinViewer")) {
        HurryUntil(
            session, [] { return Session::CanTap("CloseSkinViewer"); }, "the skin viewer does not open");
        session.TapOn("CloseSkinViewer");
        HurryUntil(session, IsAtTitle, "the skin viewer does not close");
    }
}

void LoseAndWin(Session& session) {
    ThisGameManager& game = ThisGameManager::GetInstance();
    game.StartGame();
    game.GameOver();
    game.Retry();
    game.StartGame();
    game.LevelClear();
    HurryUntil(
        session, [] { return Session::CanTap("NextButton"); }, "the clear screen has no way on");
    session.TapOn("NextButton");
    HurryUntil(session, IsPastClearScreen, "nothing follows the clear screen");
}

void WatchVideo(Session& session) {
    auto& ads = AdManager::Instance();
    HurryUntil(
        session, [&ads] { return ads.IsRewardBasedVideoLoaded(); }, "no video loads");
    ads.ShowRewardBasedVideo();
    // The condition of the next wait may still hold from before the video. Without this frame the
    // wait could end before the video had come up.
    session.Device().Step(LongFrameSeconds);
    HurryUntil(session, IsPastClearScreen, "the video does not end");
}

} // namespace

void TourManagers(Host::HeadlessHost& host) {
    constexpr int StartUpFrames = 8;
    constexpr int Coins = 100;
    RegisterAllComponents();
    Zandrix::RuntimeInitializer::InitializeBeforeSceneLoad();
    for (int frame = 0; frame < StartUpFrames; ++frame) {
        host.Step();
    }

    // Read once, before Increase, so that all three score calls name the same stage.
    const int level = Velmora::LevelManager::Instance().CurrentLevel();
    auto& scores = Zandrix::StageSystem::StageScoreManager::Default();
    scores.StartStage(level);
    scores.Fail(level);
    scores.Success(level, /*score=*/1, /*continueCount=*/1);
    Velmora::LevelManager::Instance().Increase();
    // Earning goes first, so spending the same 100 does not need the stored wallet to hold
    // anything.
    Velmora::MoneyManager::Instance().Earn(Coins);
    Velmora::MoneyManager::Instance().SpendMoney(Coins);
    Velmora::LangLocalizer::Loc("roadmap.label");
    RateManager::Instance().Postpone();
    StayAway(host);
    Zandrix::User::UserDataManager::Instance().Login();
    Check(host);
}

void TourGame(Session& session) {
    // Start-up is over, its check for an update included, by the time that a video has loaded.
    auto& ads = AdManager::Instance();
    HurryUntil(
        session, [&] { return (ads.IsRewardBasedVideoLoaded() && IsAtTitle()) || IsUpdateDemanded(session); },
        "no title screen comes");
    // A demanded update stands in the way of the title, so the visits are left out and only the
    // day away and the checks remain.
    if (!IsUpdateDemanded(session)) {
        VisitSkinViewer(session);
        LoseAndWin(session);
        WatchVideo(session);
        RateManager::Instance().Postpone();
    }
    StayAway(session.Device());
    Check(session.Device());
    // Those of the frames that its taps ran.
    std::ranges::for_each(session.TakeErrors(), CheckError);
}

} // namespace Fuzz
