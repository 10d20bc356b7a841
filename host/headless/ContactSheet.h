#pragma once

#include "engine/render/Picture.h"

#include <vector>

namespace Host {

/// The pictures, all of one size and at least one, laid out in rows.
Engine::Picture ContactSheet(const std::vector<Engine::Picture>& pictures, int widestPixels = 2200);

} // namespace Host
