/*
 * Starts the command named on the command line and turns its result into an exit code. The words
 * after the program's name go into one Arguments object; Run takes the command's name from it and
 * hands the rest on to the function found under that name. Failures arrive here as exceptions, and
 * their type decides whether the usage is shown.
 */
#include "tools/playtest/command/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>
#include <string_view>

using namespace Playtest;

namespace {

constexpr std::string_view Usage = R"(Plays the real game, with no window, through touches alone. See docs/playtest.md.

  playtest list
  playtest stage ID [RUN] [--shot SECONDS:FILE.png]... [--trace NAME]...
  playtest sheet ID [RUN] [-o FILE.png] [--pictures N]
  playtest prove ID [--seeds N]
  playtest campaign [--levels N] [--pattern 0|1|2] [--data DIR] [--shots DIR]
  playtest monkey --minutes N [--level N | --stage ID] [--pattern 0|1|2] [--data DIR]

  RUN:  [--script FILE | --lose | --idle SECONDS] [--jitter UNITS] [--glance SECONDS] [--retry | --slide]
  All but list take [--seed N] [--language CODE] [--size WxH] [--verbose].
)";

bool Run(Arguments& arguments) {
    const std::map<std::string, bool (*)(Arguments&)> commands{
        {"list", Commands::List},   {"stage", Commands::Stage},           {"sheet", Commands::Sheet},
        {"prove", Commands::Prove}, {"campaign", Commands::PlayCampaign}, {"monkey", Commands::PlayMonkey},
    };
    const std::string name = arguments.TakeWord("the command");
    // Checked first because at() would throw std::out_of_range, which main reports without the
    // usage.
    if (!commands.contains(name)) {
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
    }
    return commands.at(name)(arguments);
}

} // namespace

int main(int argc, char** argv) {
    const std::span words(argv + 1, argv + argc);
    // Looked for before any parsing, so help is shown even beside words that would be refused.
    if (std::ranges::any_of(words, [](std::string_view word) { return word == "--help" || word == "-h"; })) {
        fmt::print("{}", Usage);
        return EXIT_SUCCESS;
    }
    try {
        Arguments arguments(words);
        return Run(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::invalid_argument& error) {
        // This handler has to come before the one for std::exception, its base class, which would
        // otherwise catch these too.
        fmt::print(stderr, "playtest: {}\n\n{}", error.what(), Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        // Keeps a JSON object as the last line of stdout even when a command threw halfway.
        fmt::print("{{\"errors\": 1}}\n");
    }
    return EXIT_FAILURE;
}
