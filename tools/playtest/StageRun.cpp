/*
 * Plays one script on one stage in a session of its own and reports how it ended. Enter brings the
 * game to the stage on first sight, after a cleared stage or after a retry, and Glance lets the
 * stage reach a set age, so that runs begin alike. The clock of the result starts after that. A
 * hook then notes the first frame with an outcome while the finger plays, and the final state is
 * read after some further running.
 */
#include "tools/playtest/StageRun.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/World.h"
#include "tools/playtest/Finger.h"

#include <fmt/format.h>

#include <bit>

using namespace Engine;

namespace Playtest {

namespace {

/// Counts the physics steps that the current stage has lived through.
struct StageAge : System {
    void Run(Phase phase) override {
        if (phase == Phase::Physics) {
            // The exchange stores the current stage and returns the one from the step before. If
            // they are the same the age grows by one; otherwise the count starts over at 1.
            steps = std::exchange(stage, CurrentStage()) == CurrentStage() ? steps + 1 : 1;
        }
    }

    Ref<BaseStage> stage;
    int steps = 0;
};

/// Waits until the stage is that old, so that however the player came to it, the script meets it in the same state.
void Glance(Session& session, double seconds) {
    const StageAge& age = AppLocal<StageAge>();
    // The stage is compared too, because until the next physics step the count may still belong to
    // the stage before. The wait is over one second past the asked age, even if the stage has not
    // reached it.
    session.WaitUntil([&] { return age.stage == CurrentStage() && age.steps * Time::FixedDelta >= seconds; },
                      seconds + 1);
}

Outcome CurrentOutcome() {
    if (Session::IsShown(PanelType::Continue)) {
        return Outcome::Failed;
    }
    return Session::IsShown(PanelType::LevelClear) ? Outcome::Cleared : Outcome::Playing;
}

/// FNV-1a.
std::uint64_t HashOfPoses() {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const auto& body : Scene::Instance().FindComponents<RigidBody>()) {
        const Vec3 at = body->Position();
        const Quat turn = body->Rotation();
        for (const float number : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w}) {
            // Mixes in whole 32-bit patterns, so the smallest difference in a pose changes the
            // hash, and so does another order of the bodies. Equal hashes point to runs that went
            // exactly alike.
            hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001b3;
        }
    }
    return hash;
}

void Begin(const StageRun& run, Session& session) {
    if (!session.ReachTitle()) {
        throw std::runtime_error("the game never came to wait for a first tap");
    }
    if (!session.TapToStart()) {
        throw std::runtime_error("the first tap did not start the game");
    }
    Glance(session, run.glance);
}

/// Brings the game to where the run proper begins.
void Enter(const StageRun& run, Session& session) {
    Begin(run, session);
    if (run.entry == Entry::First) {
        return;
    }
    const Ref<BaseStage> first = CurrentStage();
    Script solution = LoadScript(SolutionOf(run.id));
    // Play has put the same stage in the group twice, so clearing the first with its own solution
    // slides on to a fresh copy.
    if (run.entry == Entry::Slide) {
        Finger(session).Play(solution);
        // The reference turns empty when the first stage is destroyed; going on sooner could take
        // the old stage for the new one.
        if (!session.WaitUntil([first] { return !first; }, run.patience)) {
            throw std::runtime_error("the stage before was not cleared");
        }
        Begin(run, session);
        return;
    }
    // The first try is given up right after its first drag.
    const auto drag = std::ranges::find_if(solution, [](const Move& move) { return move.drag.has_value(); });
    // Keeps the moves up to and including the first drag. A script without a drag is kept whole,
    // since the range to erase is then empty.
    solution.erase(drag == solution.end() ? drag : std::next(drag), solution.end());
    Finger(session).Play(solution);
    if (!session.TapOn("RetryButton") || !session.WaitUntil([first] { return !first; }, 1)) {
        // That drag has already won: the one level of the table then comes round again.
        session.WaitUntil([&] { return session.TapOn("NextButton"); }, run.patience);
        Begin(run, session);
    } else {
        // After a retry there is no first tap to wait for, so only the age of the new stage
        // matters.
        Glance(session, run.glance);
    }
}

} // namespace

std::vector<std::string> FindStrays() {
    std::vector<std::string> strays;
    for (const auto& body : CurrentStage()->GetComponentsBelow<RigidBody>()) {
        // The viewport runs from 0 to 1 both ways, so a part whose centre lies outside that square
        // is out of the player's sight.
        const Vec2 seen(Camera::Main()->WorldToViewportPoint(body->Position()));
        if (body->Owner().HasTag(Tags::PlayableObj) && !Rect{Vec2{0}, Vec2{1}}.Contains(seen)) {
            strays.push_back(body->Owner().Path());
        }
    }
    return strays;
}

std::string_view NameOf(Outcome outcome) {
    return outcome == Outcome::Cleared ? "cleared" : outcome == Outcome::Failed ? "failed" : "playing";
}

StageRun::Result StageRun::Play() const {
    Setup withStage = setup;
    // A slide needs a stage to come from, hence two entries, which Session serves as a group; the
    // other entries get a table with one level.
    withStage.stages.assign(entry == Entry::Slide ? 2 : 1, id);
    Session session(withStage);
    // Asked for before Enter, so that the system is there to count when the first stage appears.
    AppLocal<StageAge>();
    Enter(*this, session);

    // Entry does not count: `seconds` in the result and the time given to `observe` both run from
    // here.
    const double start = session.Seconds();
    std::optional<double> decidedAt;
    session.afterFrame = [&] {
        // Keeps the first decision only; later frames do not move the time.
        if (!decidedAt && CurrentOutcome() != Outcome::Playing) {
            decidedAt = session.Seconds();
        }
        if (observe) {
            observe(session, session.Seconds() - start);
        }
    };
    // Called once by hand, so that the observer also gets the state at time 0, before the first
    // frame of the run.
    session.afterFrame();
    // The jitter is seeded from the setup, so the same run repeats the same slips.
    Finger(session, jitter, setup.seed).Play(script);
    if (session.WaitUntil([&] { return decidedAt.has_value(); }, patience)) {
        session.Wait(RunOnSeconds);
    }
    // The outcome is read anew after the extra seconds, while the time is that of the decision.
    // Without a decision in time the run counts as playing, with its whole length as the time.
    return {CurrentOutcome(),
            decidedAt.value_or(session.Seconds()) - start,
            ThisStageManager::GetInstance().TotalEarnCoinAmount(),
            session.Errors(),
            HashOfPoses(),
            FindStrays()};
}

std::string StageRun::Result::ToJson() const {
    return fmt::format(
        R"({{"outcome": "{}", "seconds": {:.2f}, "coins": {}, "errors": {}, "hash": "{:016x}", "strays": {}}})",
        NameOf(outcome), seconds, coins, errors, hash, Engine::ToJson(strays));
}

} // namespace Playtest
