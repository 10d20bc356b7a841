#pragma once

#include "tools/playtest/Session.h"

// Each goes past all that reads a stored or a remote value, and throws when it meets an exception, a dead end or a
// value that makes no sense.
namespace Fuzz {

/// In an app with no scene: starts the SDK, and calls it and the framework's managers as a game would.
void TourManagers(Host::HeadlessHost& host);

/// In a game that has just been launched: the title, the skin viewer, a failure, a clear with its coins, and an ad.
void TourGame(Playtest::Session& session);

} // namespace Fuzz
