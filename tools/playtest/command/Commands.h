#pragma once

#include "tools/playtest/Arguments.h"

// Each prints one JSON object as its last line, and returns whether all went well. See `docs/playtest.md`.
namespace Playtest::Commands {

bool List(Arguments& arguments);
bool Stage(Arguments& arguments);
bool Prove(Arguments& arguments);
bool Sheet(Arguments& arguments);
bool PlayCampaign(Arguments& arguments);
bool PlayMonkey(Arguments& arguments);

} // namespace Playtest::Commands
