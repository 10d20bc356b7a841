#pragma once

namespace Velmora {

/// The roots under which managers file themselves. Known as `GameStructure::Type`.
enum class GameStructureType { Manager = 0, Observer = 1, LevelDesign = 2, Common = 3 };

} // namespace Velmora
