#pragma once

#include "engine/core/data/ClassRegistry.h"

namespace Zandrix {

/// Lets data name the SDK's components.
void RegisterComponents(Engine::ClassRegistry& registry);

} // namespace Zandrix
