#pragma once

#include "tools/preview/Options.h"

namespace Preview {

/// Puts the asset of that name into the current app, with the game's camera and a wall where it brings no camera of its
/// own. An empty name puts nothing.
void SetUpStudio(const std::string& name, const Options& options);

} // namespace Preview
