/*
 * Declares the function that registers the cross-promotion component types.
 */
#pragma once

#include "engine/core/data/ClassRegistry.h"

namespace Zandrix {

void RegisterCrossPromotionComponents(Engine::ClassRegistry& registry);

} // namespace Zandrix
