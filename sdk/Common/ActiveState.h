#pragma once

namespace Zandrix {

/// How far a module that starts asynchronously has come.
enum class ActiveState { Idle = 0, Activating = 1, Activated = 2, Failed = 3 };

} // namespace Zandrix
