#pragma once

#include "tools/playtest/Script.h"
#include "tools/playtest/Session.h"

namespace Playtest {

enum class Outcome { Playing = 0, Cleared = 1, Failed = 2 };

/// How the player comes to the stage.
enum class Entry {
    First = 0,
    Retry = 1, ///< After a first try that was given up.
    Slide = 2, ///< The camera slides onto it from the stage before, in a group.
};

/// One try at one stage.
struct StageRun {
    struct Result {
        std::string ToJson() const;

        Outcome outcome = Outcome::Playing;
        double seconds = 0; ///< From the start of the script to the outcome, or to the end when there was none.
        int coins = 0;
        int errors = 0;
        std::uint64_t hash = 0;          ///< Of the poses of all bodies at the end.
        std::vector<std::string> strays; ///< Parts to grab that were off the screen at the end.
    };

    static constexpr double RunOnSeconds = 5;

    Result Play() const;

    std::string id;
    Script script;
    Setup setup;
    Entry entry = Entry::First;
    float jitter = 0;
    double glance = 1;    ///< Seconds from the building of the stage to the start of the script.
    double patience = 15; ///< Seconds to wait for an outcome after the script.
    /// Called after every frame, with the seconds since the script began.
    std::function<void(Session&, double)> observe;
};

/// The parts to grab of the current stage that are off the screen.
std::vector<std::string> FindStrays();

std::string_view NameOf(Outcome outcome);

} // namespace Playtest
