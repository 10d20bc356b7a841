/*
 * Feeds one target with mutated copies of its sample until the time is up, then prints the counts
 * as a line of JSON. MakeTarget supplies the sample and the reader, Mutator damages the sample by
 * seed, and an exception from the reader becomes a finding, counted once for each different
 * message. The process succeeds only when nothing was found.
 */
#include "tools/fuzz/Mutator.h"
#include "tools/playtest/Arguments.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

using namespace Fuzz;

namespace {

constexpr std::string_view Usage = R"(Feeds damaged text to what reads it. See docs/fuzzing.md.

  fuzz files|stores|records|remote [--no-scene] [--seconds N] [--seed N]
  fuzz schedule|time-span|version [--seconds N] [--seed N]
)";

// The map holds makers, so only the chosen target is built. The last three take no reach, so
// --no-scene changes nothing for them.
Target MakeTarget(const std::string& name, Reach reach) {
    const std::map<std::string, std::function<Target()>> targets{
        {"files", std::bind_front(StoredFiles, reach)},
        {"stores", std::bind_front(Stores, reach)},
        {"records", std::bind_front(Records, reach)},
        {"remote", std::bind_front(RemoteValues, reach)},
        {"schedule", Schedules},
        {"time-span", TimeSpans},
        {"version", Versions},
    };
    if (!targets.contains(name)) {
        throw std::invalid_argument(fmt::format("there is no target \"{}\"", name));
    }
    return targets.at(name)();
}

/// The seed of a run, and the texts that it changed.
std::string Account(std::uint64_t seed, const Input& sample, const Input& input) {
    std::string account = fmt::format("--seed {}\n", seed);
    for (const auto& [place, text] : input) {
        // Mutation must keep to the sample's places, since `at` throws for one that the sample
        // lacks.
        if (text != sample.at(place)) {
            account += fmt::format("  {}: {}\n", place, text);
        }
    }
    return account;
}

/// Each run takes the next seed. False when something was found.
bool Run(Playtest::Arguments& arguments) {
    const std::string name = arguments.TakeWord("the target");
    // With no time given the loop below still runs once, so --seed alone asks for a single run.
    const std::chrono::seconds time{arguments.Take<int>("--seconds").value_or(0)};
    const std::uint64_t firstSeed = arguments.Take<std::uint64_t>("--seed").value_or(1);
    const Reach reach = arguments.TakeFlag("--no-scene") ? Reach::Managers : Reach::Game;
    arguments.Finish();

    const Target target = MakeTarget(name, reach);
    // A sanitizer ends the process with no warning, so the run in hand is put on record before it starts.
    const std::filesystem::path lastRun = std::filesystem::temp_directory_path() / fmt::format("fuzz-{}.txt", name);
    const auto end = std::chrono::steady_clock::now() + time;
    std::set<std::string> findings;
    std::uint64_t seed = firstSeed;
    do {
        const Input input = Mutator(seed).Mutate(target.sample);
        const std::string account = Account(seed++, target.sample, input);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the target reads.
        std::ofstream(lastRun) << account;
        try {
            target.read(input);
        } catch (const std::exception& error) {
            if (findings.insert(error.what()).second) {
                fmt::print(stderr, "Finding: {}, with {}", error.what(), account);
            }
        }
    } while (std::chrono::steady_clock::now() < end);

    // Reached only when the loop ends by itself, so a file left behind tells of the run that
    // stopped the process.
    std::filesystem::remove(lastRun);
    // From seed 5, three runs use 5, 6 and 7 and leave 8, and 8 - 5 gives 3.
    fmt::print("{{\"runs\": {}, \"findings\": {}}}\n", seed - firstSeed, findings.size());
    return findings.empty();
}

} // namespace

int main(int argc, char** argv) {
    try {
        Playtest::Arguments arguments(std::span(argv, argc).subspan(1));
        return Run(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "fuzz: {}\n\n{}", error.what(), Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "fuzz: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
