/*
 * Plays the app at random from a seed until enough game time has passed. Play draws one habit
 * after another by weight, and after most of them checks that the player still has a way forward.
 * Habits act through the session, which runs the frames; a hook after each frame lets the auditor
 * check the game and counts the stages that come by. Errors, violations and stages add up over the
 * whole run, across restarts of the app, and end in the JSON summary.
 */
#include "tools/playtest/Monkey.h"

#include "engine/core/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/input/EventSystem.h"
#include "framework/Common/LevelManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/World.h"
#include "services/ads/LocalAdMediation.h"
#include "services/ads/LocalHeaderBidding.h"
#include "services/configuration/LocalRemoteConfiguration.h"
#include "services/consent/LocalConsentPlatform.h"
#include "services/notifications/LocalPermissions.h"
#include "services/reporting/LocalAppServices.h"
#include "services/reporting/LocalAttribution.h"
#include "services/reporting/LocalSocial.h"
#include "tools/playtest/Finger.h"

#include <fmt/core.h>

using namespace Engine;
using namespace Services;

namespace Playtest {

namespace {

/// The longest that the game may keep the player with nothing to tap: time-outs and late answers included.
constexpr double DeadEndSeconds = 120;

/// Whether there is a button that takes the player somewhere.
bool HasWayOn() {
    constexpr std::array Ways{
        "RetryButton", "FirstTap",       "FailedRetryButton", "NextButton",     "CloseAd",          "Star4",
        "Accept",      "NoThanksButton", "CloseSkinViewer",   "SkinNextButton", "ConsentFormAccept"};
    // One reachable button is enough. A button that exists but that no tap can reach does not
    // count.
    return std::ranges::any_of(Ways, Session::CanTap);
}

Vec2 PixelOf(const SceneObject& object) {
    return Finger::PixelOf({object.Position().x, object.Position().z});
}

// The victims that UpsetService draws from, with equal chances. Ad mediation has three entries of
// the eleven, so it is hit more often than a service with one.
std::vector<Responder*> AllResponders() {
    auto& mediation = Service<LocalAdMediation>();
    auto& remote = Service<LocalRemoteConfiguration>();
    return {&mediation.initialization,
            &mediation.loads,
            &mediation.shows,
            &remote.fetching,
            &remote.activation,
            &Service<LocalHeaderBidding>().bids,
            &Service<LocalConsentPlatform>().information,
            &Service<LocalPermissions>().requests,
            &Service<LocalAppServices>().dependencies,
            &Service<LocalAttribution>().queries,
            &Service<LocalSocial>().initialization};
}

} // namespace

Monkey::Monkey(const Setup& setup, std::optional<int> level) : session(setup), random(setup.seed) {
    if (level) {
        // The counter is set in the running app, which is then quit and launched again, so that
        // play begins with a launch at that level.
        Velmora::LevelManager::Instance().SetCurrentLevel(*level);
        Velmora::LevelManager::Instance().ResistLevel();
        session.Restart();
    }
    session.afterFrame = [this] {
        auditor.Check();
        // Counts a stage when its handle differs from the last one seen. Frames without a stage
        // leave `lastStage` alone, so a gap between two stages does not count as one.
        if (const auto stage = CurrentStage();
            stage && std::exchange(lastStage, stage.MyHandle()) != stage.MyHandle()) {
            ++stagesSeen;
        }
    };
}

void Monkey::Play(double minutes) {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // The weights have to add up to 100, the range of the roll. With a smaller sum a high roll
    // would find no habit, and the call below would go through the end pointer.
    constexpr Habit Habits[]{{28, &Monkey::TapButton}, {6, &Monkey::TapAnywhere}, {30, &Monkey::DragPart},
                             {6, &Monkey::Swipe},      {10, &Monkey::Solve},      {15, &Monkey::Idle},
                             {2, &Monkey::Suspend},    {1, &Monkey::Restart},     {2, &Monkey::UpsetService}};
    // This is game time, counted in frames, and it is looked at only between habits, so the last
    // one may run past the limit.
    while (session.Seconds() < minutes * 60) {
        int roll = random.Range(0, 100);
        // Takes weights off the roll until it drops below zero. A roll of 40 goes to 12 after
        // TapButton, to 6 after TapAnywhere and to -24 at DragPart, which is chosen.
        const Habit* habit =
            std::ranges::find_if(Habits, [&roll](const Habit& one) { return (roll -= one.weight) < 0; });
        (this->*habit->act)();
        // At times the next touch comes at once, as from an impatient player.
        if (Chance(0.7f)) {
            CheckWayOn();
        }
    }
}

void Monkey::TapButton() {
    std::vector<Vec2> pixels;
    for (const auto& button : Scene::Instance().FindComponents<IPointerClickHandler>()) {
        // Buttons that no tap can reach have no pixel and are left out, so the choice falls among
        // those that a player could press.
        if (const auto pixel = EventSystem::FindTapPoint(button.As<Component>()->Owner())) {
            pixels.push_back(*pixel);
        }
    }
    if (!pixels.empty()) {
        session.Tap(OneOf(pixels));
    }
}

void Monkey::DragPart() {
    const auto stage = CurrentStage();
    if (!stage) {
        return;
    }
    auto parts = stage->GetComponentsBelow<RigidBody>();
    // Other bodies of the stage are not meant for the finger; a stroke from one of them would be
    // little more than a random swipe.
    std::erase_if(parts, [](const auto& body) { return !body->Owner().HasTag(Tags::PlayableObj); });
    const auto holes = stage->GetComponentsBelow<ConnectPoint>();
    if (!parts.empty()) {
        const Vec2 from = PixelOf(OneOf(parts)->Owner());
        // Half of the strokes end at a connect point, which random pixels would seldom hit.
        // Without such points the target is a random pixel.
        Stroke(from, !holes.empty() && Chance(0.5f) ? PixelOf(OneOf(holes)->Owner()) : AnyPixel());
    }
}

void Monkey::Solve() {
    const auto stage = CurrentStage();
    // The solution fits a stage from its beginning, so this goes ahead only when it could make the
    // starting tap or press retry.
    if (!stage || !(session.TapToStart() || session.TapOn("RetryButton"))) {
        return;
    }
    session.Wait(1);
    // The stage is looked up again, because a retry may have replaced the one from before the
    // wait.
    if (CurrentStage()) {
        Finger(session).Play(LoadScript(SolutionOf(CurrentStage()->Name())));
        session.WaitUntil([] { return !CurrentStage() || !CurrentStage()->IsPlayable(); }, 10);
    }
}

void Monkey::Idle() {
    // The long waits see videos to their end, and bring the skip button.
    session.Wait(Chance(0.25f) ? random.Range(5.f, 15.f) : random.Range(0.f, 2.f));
}

void Monkey::Suspend() {
    App::Current().Pause(true);
    // The clock moves while the app is paused. One time in five the absence may last up to 200,000
    // seconds, a little over two days; otherwise it stays within 100.
    session.Device().PassTime(std::chrono::seconds(random.Range(0, Chance(0.2f) ? 200'000 : 100)));
    App::Current().Pause(false);
    session.Step();
}

void Monkey::Restart() {
    // Cleared before UpsetService may set it anew below; the other way round, the filter for the
    // new failure would be lost.
    session.isExpected = {};
    session.Restart(Chance(0.5f));
    // Upset before the new app runs its first frame, so that a launch can meet a service that is
    // slow or down.
    if (Chance(0.5f)) {
        UpsetService();
    }
    session.Step();
}

void Monkey::UpsetService() {
    const std::vector<Responder*> responders = AllResponders();
    // Everything is put right first, so that at most one responder is out of order at a time and a
    // finding can be traced to it.
    for (Responder* responder : responders) {
        responder->Recover();
        responder->SetDelay({});
    }
    Responder* victim = OneOf(responders);
    if (Chance(0.5f)) {
        victim->SetDelay(std::chrono::milliseconds(random.Range(0, 20'000)));
        return;
    }
    victim->Fail();
    // The one failure of a service that the SDK is to report as an error.
    if (victim == &Service<LocalAppServices>().dependencies) {
        // The filter outlasts the failure: it stays until the next Restart clears it.
        session.isExpected = [](const std::string& error) { return error.find("Could not resolve all") != error.npos; };
    }
}

void Monkey::Stroke(Vec2 from, Vec2 to) {
    Input& input = Input::Instance();
    input.Press(from);
    const int moving = random.Range(2, 50);
    const int frames = moving + random.Range(0, 40);
    for (int frame = 1; frame <= frames; ++frame) {
        session.Step();
        input.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(moving)));
    }
    // One stroke in twenty is cancelled, as when the system takes the touch away, instead of
    // ending with a lifted finger.
    Chance(0.95f) ? input.Release() : input.Cancel();
    session.Step();
}

void Monkey::CheckWayOn() {
    // The condition acts as well as looks: when no way on is in reach it tries to dismiss what
    // covers the game, and a success there also counts as a way on.
    const bool leadsOn = session.WaitUntil([this] { return HasWayOn() || session.Dismiss(); }, DeadEndSeconds);
    if (!leadsOn) {
        auditor.Report("no touch leads on");
    }
}

Vec2 Monkey::AnyPixel() {
    const Platform::Screen& screen = session.Device().screen;
    return Vec2{random.Value(), random.Value()} * Vec2(screen.width, screen.height);
}

std::string Monkey::ToJson() {
    return fmt::format(R"({{"minutes": {:.1f}, "errors": {}, "violations": {}, "stages": {}, "level_counter": {}}})",
                       session.Seconds() / 60, session.Errors(), auditor.Violations(), stagesSeen,
                       Velmora::LevelManager::Instance().CurrentLevel());
}

} // namespace Playtest
