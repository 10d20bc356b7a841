/*
 * Declares the one call that enters the ads components in a class registry.
 */
#pragma once

#include "engine/core/data/ClassRegistry.h"

namespace Zandrix {

void RegisterAdsComponents(Engine::ClassRegistry& registry);

} // namespace Zandrix
