/*
 * Declares the call that registers the skin screen's components.
 */
#pragma once

#include "engine/core/data/ClassRegistry.h"

namespace Zandrix {

void RegisterSkinSelectorComponents(Engine::ClassRegistry& registry);

} // namespace Zandrix
