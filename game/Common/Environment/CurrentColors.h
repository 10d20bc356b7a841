#pragma once

#include "framework/Color/ColorInfo.h"

/// The colour scheme of the group being played, or in single play of the level.
const Velmora::ColorInfo& CurrentColors();

/// The colour scheme of bonus stages in single play.
const Velmora::ColorInfo& BonusColors();
