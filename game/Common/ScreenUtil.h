#pragma once

#include "engine/core/math/Math.h"

/// Where a point of the world lies in the main camera's view.
namespace ScreenUtil {

bool IsInScreen(Engine::Vec3 pos);
bool IsTooFarFromScreen(Engine::Vec3 pos);
/// Whether it is near enough for an effect there to show.
bool NeedEffect(Engine::Vec3 pos);

} // namespace ScreenUtil
