/*
 * Turns the words of a command into plays of the game and reports what came of them. A command
 * first takes its words out of the Arguments it is given, and calls Finish before it prints or
 * plays anything. Single stages then go through StageRun, whose observer is called after every
 * frame and is where pictures and traces are made. The boolean a command returns ends up as the
 * exit code of the program.
 */
#include "tools/playtest/command/Commands.h"

#include "engine/core/data/References.h"
#include "game/Common/ThisStageManager.h"
#include "host/ShippedAssets.h"
#include "host/headless/ContactSheet.h"
#include "tools/playtest/Campaign.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/StageRun.h"

#include <fmt/core.h>

#include <map>

using namespace Engine;

namespace Playtest::Commands {

namespace {

// Twice the default patience of a StageRun, so an untouched stage has 30 s in which to end by
// itself.
constexpr double IdleSeconds = 30;
constexpr double LongGlance = 9.3;
constexpr float ProofJitter = 0.08f;
constexpr int ProofSeeds = 20;
/// One seed in so many may miss.
constexpr int SeedsToAMiss = 20;
/// Of any time on the command line: some thirty years of play, which frames still count exactly.
constexpr double LongestSeconds = 1e9;
constexpr double SecondsToAMinute = 60;
/// Of "grouping_stage_pattern": 0 is single play, 1 and 2 the two grouped tables.
constexpr int LastPattern = 2;

/// Refuses an id that names no stage, before anything looks for its scripts.
std::string CheckedStage(std::string id) {
    if (!Host::FindShippedAsset(fmt::format("stages/{}.json", id))) {
        throw std::invalid_argument(fmt::format("there is no stage \"{}\" in assets/stages", id));
    }
    return id;
}

// What the command line leaves out keeps its value from the setup passed in, so the caller sets
// the defaults: Sheet gets 360x640 unless --size is given. Verbose is the exception, as the flag
// alone decides it.
Setup TakeSetup(Arguments& arguments, Setup setup = {}) {
    setup.seed = arguments.Take<std::uint64_t>("--seed").value_or(setup.seed);
    setup.language = arguments.TakeText("--language").value_or(setup.language);
    setup.verbose = arguments.TakeFlag("--verbose");
    if (const auto size = arguments.TakeText("--size")) {
        constexpr int LongestSide = 4096;
        const auto [width, height] = Arguments::Split(*size, 'x');
        // A side out of range is brought to the nearest limit, not refused: 9000x640 becomes
        // 4096x640.
        setup.size =
            glm::clamp(glm::ivec2{Arguments::Parse<int>(width), Arguments::Parse<int>(height)}, 1, LongestSide);
    }
    return setup;
}

StageRun TakeRun(Arguments& arguments, const Setup& setup = {}) {
    StageRun run{.id = CheckedStage(arguments.TakeWord("the stage's id")), .setup = TakeSetup(arguments, setup)};
    run.jitter = arguments.Take<float>("--jitter").value_or(0);
    run.glance = arguments.Take<double>("--glance", LongestSeconds).value_or(run.glance);
    // The first flag found decides. With both given, --slide is not taken and is still among the
    // arguments when the caller calls Finish.
    run.entry = arguments.TakeFlag("--retry")   ? Entry::Retry
                : arguments.TakeFlag("--slide") ? Entry::Slide
                                                : Entry::First;
    // An idle run keeps its empty script, so patience alone sets how long it lasts. The branches
    // exclude each other: after --idle, neither --script nor --lose is taken.
    if (const auto idle = arguments.Take<double>("--idle", LongestSeconds)) {
        run.patience = *idle;
    } else if (const auto file = arguments.TakeText("--script")) {
        run.script = LoadScript(*file);
    } else {
        run.script = LoadScript(arguments.TakeFlag("--lose") ? LosingScriptOf(run.id) : SolutionOf(run.id));
    }
    return run;
}

void PrintTrace(const std::vector<std::string>& names, double seconds) {
    constexpr int FramesToALine = 15;
    // Rounding turns the time back into a whole frame number, so that a tiny error in the division
    // cannot make frame 15 count as 14 and lose its line.
    if (names.empty() || std::lround(seconds / Host::HeadlessHost::FrameSeconds) % FramesToALine != 0) {
        return;
    }
    // All are found before the line begins, so that a name that finds nothing leaves no line half printed.
    std::string line = fmt::format("{:5.2f}", seconds);
    for (const std::string& name : names) {
        const SceneObject& object = FindBelow(CurrentStage()->Owner(), name, Reader::Parse("0", "--trace"));
        line += fmt::format("  {} ({:.2f}, {:.2f}) {:.0f}°", name, object.Position().x, object.Position().z,
                            object.EulerAngles().y);
    }
    fmt::print("{}\n", line);
}

} // namespace

bool List(Arguments& arguments) {
    arguments.Finish();
    for (const std::string& id : ListStages()) {
        fmt::print("{}\n", id);
    }
    return true;
}

// The return value tells of errors only: a run that ends as Failed, or is still Playing, counts as
// success when it had none.
bool Stage(Arguments& arguments) {
    StageRun run = TakeRun(arguments);
    // Sorted by time, so the observer need only look at the first entry. It is a multimap so that
    // two files may share one time.
    std::multimap<double, std::string> shots;
    while (const auto shot = arguments.TakeText("--shot")) {
        try {
            const auto [seconds, file] = Arguments::Split(*shot, ':');
            shots.emplace(Arguments::Parse<double>(seconds, LongestSeconds), file);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("--shot {}", error.what()));
        }
    }
    std::vector<std::string> traced;
    while (const auto name = arguments.TakeText("--trace")) {
        traced.push_back(*name);
    }
    arguments.Finish();

    run.observe = [&](Session& session, double seconds) {
        PrintTrace(traced, seconds);
        // A loop, since several shots can fall due in the same frame. Each is erased once saved,
        // so whatever is left after Play was not reached.
        for (; !shots.empty() && shots.begin()->first <= seconds; shots.erase(shots.begin())) {
            session.Photograph().SavePng(shots.begin()->second);
        }
    };
    const StageRun::Result result = run.Play();
    for (const auto& [seconds, file] : shots) {
        fmt::print(stderr, "The run was over before {} s: {} was not taken\n", seconds, file);
    }
    fmt::print("{}\n", result.ToJson());
    return result.errors == 0;
}

// Plays a few fixed cases first, then the solution under many seeds with jitter. The first fixed
// case that goes wrong skips all the plays after it, but the closing JSON line is still printed.
bool Prove(Arguments& arguments) {
    const std::string id = CheckedStage(arguments.TakeWord("the stage's id"));
    const int seeds = arguments.Take<int>("--seeds").value_or(ProofSeeds);
    const Setup setup = TakeSetup(arguments);
    arguments.Finish();

    int errors = 0;
    // A run is right only with the expected outcome, no errors and no strays. Errors add up over
    // all runs for the final verdict. A jittered run that is right prints nothing, which keeps the
    // output short however many seeds are played.
    const auto holds = [&errors](std::string_view what, const StageRun& run, Outcome expected) {
        const StageRun::Result result = run.Play();
        errors += result.errors;
        const bool isRight = result.outcome == expected && result.errors == 0 && result.strays.empty();
        if (!isRight || run.jitter == 0) {
            fmt::print("{} {}: {}\n", isRight ? "ok    " : "WRONG ", what, result.ToJson());
        }
        return isRight;
    };
    const Script solution = LoadScript(SolutionOf(id));
    const auto losing = LosingScriptOf(id);
    // Braces without names fill id, script, setup and entry in the order StageRun declares them,
    // so moving those fields changes these calls. A stage with no losing script passes that step.
    // The idle run has to be still Playing after its 30 s, neither cleared nor failed.
    bool isProven = holds("solution", {id, solution, setup}, Outcome::Cleared) &&
                    (!exists(losing) || holds("losing script", {id, LoadScript(losing), setup}, Outcome::Failed)) &&
                    holds("idle", {.id = id, .setup = setup, .patience = IdleSeconds}, Outcome::Playing) &&
                    holds("after a retry", {id, solution, setup, Entry::Retry}, Outcome::Cleared) &&
                    holds("after a slide", {id, solution, setup, Entry::Slide}, Outcome::Cleared) &&
                    holds("after a long look", {.id = id, .script = solution, .setup = setup, .glance = LongGlance},
                          Outcome::Cleared);

    int cleared = 0;
    for (int tried = 0; tried < seeds && isProven; ++tried) {
        StageRun run{.id = id, .script = solution, .setup = setup, .jitter = ProofJitter};
        // Seeds count up from the one given: --seed 7 plays 7, 8, 9 and so on.
        run.setup.seed += static_cast<std::uint64_t>(tried);
        cleared +=
            holds(fmt::format("--seed {} --jitter {}", run.setup.seed, run.jitter), run, Outcome::Cleared) ? 1 : 0;
        // Compares the misses so far with those allowed, by whole division: 20 seeds allow 1, 40
        // allow 2, and fewer than 20 allow none. One too many ends the loop, so seeds_cleared may
        // be low because later seeds were not played.
        isProven = tried + 1 - cleared <= seeds / SeedsToAMiss;
    }
    // A jittered run with errors counts above as a miss that may be forgiven, so errors have to be
    // checked once more here.
    isProven = isProven && errors == 0;
    fmt::print(R"({{"stage": "{}", "proven": {}, "seeds": {}, "seeds_cleared": {}, "errors": {}}})"
               "\n",
               id, isProven, seeds, cleared, errors);
    return isProven;
}

bool Sheet(Arguments& arguments) {
    StageRun run = TakeRun(arguments, {.size = {360, 640}});
    const std::string file = arguments.TakeText("-o").value_or(run.id + ".png");
    // At least 2, since the spacing of the pictures divides by count - 1.
    const auto count = std::max<std::size_t>(2, arguments.Take<std::size_t>("--pictures").value_or(5));
    arguments.Finish();

    // Runs repeat, so a first one tells when to take the pictures of the second: the last just before the outcome.
    const StageRun::Result result = run.Play();
    const double end = result.seconds - 2 * Host::HeadlessHost::FrameSeconds;
    std::vector<Picture> pictures;
    run.observe = [&](Session& session, double seconds) {
        // The pictures are spread evenly from 0 to the end: 5 of them over 8 s fall due at 0, 2,
        // 4, 6 and 8 s. The size of the list serves as the index of the next one, and a frame adds
        // one at most.
        if (pictures.size() < count &&
            seconds >= end * static_cast<double>(pictures.size()) / static_cast<double>(count - 1)) {
            pictures.push_back(session.Photograph());
        }
    };
    run.Play();
    Host::ContactSheet(pictures).SavePng(file);
    fmt::print("{}\n", result.ToJson());
    return result.errors == 0;
}

bool PlayCampaign(Arguments& arguments) {
    Setup setup = TakeSetup(arguments);
    // Has no default here, while PlayMonkey works a pattern out from the seed.
    setup.pattern = arguments.Take<int>("--pattern", LastPattern);
    setup.data = arguments.TakeText("--data").value_or("");
    const auto levels = arguments.Take<int>("--levels");
    const std::string shots = arguments.TakeText("--shots").value_or("");
    arguments.Finish();

    Campaign campaign(setup, shots);
    const bool isThrough = campaign.Play(levels);
    fmt::print("{}\n", campaign.ToJson());
    return isThrough && campaign.Errors() == 0;
}

bool PlayMonkey(Arguments& arguments) {
    Setup setup = TakeSetup(arguments);
    // Without --pattern the seed picks one of the three: seed 7 gives 7 % 3 = 1. The same seed
    // thus leads to the same pattern.
    setup.pattern =
        arguments.Take<int>("--pattern", LastPattern).value_or(static_cast<int>(setup.seed % (LastPattern + 1)));
    setup.data = arguments.TakeText("--data").value_or("");
    if (const auto stage = arguments.TakeText("--stage")) {
        setup.stages = {CheckedStage(*stage)};
    }
    const auto level = arguments.Take<int>("--level");
    // The limit is the one for seconds turned into minutes, 1e9 / 60 or about 16.7 million.
    const double minutes = arguments.Take<double>("--minutes", LongestSeconds / SecondsToAMinute).value_or(1);
    arguments.Finish();

    Monkey monkey(setup, level);
    monkey.Play(minutes);
    fmt::print("{}\n", monkey.ToJson());
    return monkey.FoundNothing();
}

} // namespace Playtest::Commands
