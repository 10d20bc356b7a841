#pragma once

#include "engine/core/data/Reader.h"

#include <string_view>
#include <utility>

// How data names objects: see `docs/data.md`. Each of these fails through `reader`.
namespace Engine {

/// Follows a path of names downward, each to the nearest object of that name.
SceneObject& FindBelow(SceneObject& start, std::string_view path, const Reader& reader);
/// As `FindBelow`, but the path may begin anywhere in the tree around `start`.
SceneObject& FindAround(SceneObject& start, std::string_view path, const Reader& reader);

/// "Hole#2" is the name "Hole" with one match to skip.
std::pair<std::string_view, int> SplitOrdinal(std::string_view text, const Reader& reader);

} // namespace Engine
