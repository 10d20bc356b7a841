#pragma once

#include "engine/core/OnMainThread.h"

namespace Zandrix {

using Engine::OnMainThread;

} // namespace Zandrix
