/*
 * Declares the call that enters the common components in a class registry.
 */
#pragma once

#include "engine/core/data/ClassRegistry.h"

namespace Zandrix {

void RegisterCommonComponents(Engine::ClassRegistry& registry);

} // namespace Zandrix
