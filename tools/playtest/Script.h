#pragma once

#include "engine/core/data/Fields.h"
#include "engine/core/scene/SceneObject.h"

#include <filesystem>

namespace Playtest {

/// Where an eye aims: a place [x, z], the name of an object of the stage, or {"at": name, "offset": [x, z]}.
class Aim {
public:
    void Read(const Engine::Reader& reader);
    /// The x and z of the point, as things stand. Throws `Engine::DataError` when the stage has no such object.
    Engine::Vec2 In(Engine::SceneObject& stage) const;

private:
    std::optional<Engine::Reader> name;
    Engine::Vec2 offset{0};
};

/// One drag or one wait; see `docs/playtest.md`.
struct Move {
    static void Describe(Engine::Fields<Move>& fields);
    void OnLoaded(const Engine::Reader& reader) const;

    /// Whether what `until` names is where the wait wants it.
    bool IsAwaitedThere(Engine::SceneObject& stage) const;

    std::optional<Aim> drag;
    std::vector<Aim> via;
    std::optional<Aim> to;
    std::optional<float> seconds; ///< Of the stroke. Without it the finger goes at an easy pace.
    float hold = 0.4f;            ///< Seconds that the finger rests at the end, while the part catches up.

    std::optional<float> wait; ///< Seconds; with `until`, at most.
    std::optional<Aim> until;
    std::optional<float> above;
    std::optional<float> below;
    std::optional<float> leftOf;
    std::optional<float> rightOf;
};

using Script = std::vector<Move>;

/// Throws `Engine::DataError`.
Script LoadScript(const std::filesystem::path& file);

std::filesystem::path SolutionOf(std::string_view stageId);
/// Need not exist.
std::filesystem::path LosingScriptOf(std::string_view stageId);

} // namespace Playtest
