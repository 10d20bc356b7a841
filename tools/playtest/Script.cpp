/*
 * Reads scripts from JSON and answers where their aims lie on a stage. LoadScript parses a file
 * into moves, and OnLoaded rejects those that are neither a drag nor a wait. Aims keep names
 * rather than positions, so Aim::In gives the place that an object has at the time of the call.
 */
#include "tools/playtest/Script.h"

#include "engine/core/Files.h"
#include "engine/core/data/References.h"
#include "host/ShippedAssets.h"

using namespace Engine;

namespace Playtest {

void Aim::Read(const Reader& reader) {
    if (reader.IsString()) {
        name = reader;
    } else if (reader.IsRecord()) {
        name = reader["at"];
        offset = reader["offset"].As<Vec2>();
    } else {
        offset = reader.As<Vec2>();
    }
}

Vec2 Aim::In(SceneObject& stage) const {
    // Without a name the offset counts from the world origin, which makes it a plain place on the
    // play plane.
    const Vec3 origin = name ? FindBelow(stage, name->AsString(), *name).Position() : Vec3{0};
    return Vec2{origin.x, origin.z} + offset;
}

void Move::Describe(Fields<Move>& fields) {
    fields.Add("drag", &Move::drag)
        .Add("via", &Move::via)
        .Add("to", &Move::to)
        .Add("seconds", &Move::seconds)
        .Add("hold", &Move::hold)
        .Add("wait", &Move::wait)
        .Add("until", &Move::until)
        .Add("above", &Move::above)
        .Add("below", &Move::below)
        .Add("leftOf", &Move::leftOf)
        .Add("rightOf", &Move::rightOf);
}

void Move::OnLoaded(const Reader& reader) const {
    // The first test catches both or neither of "drag" and "wait"; the second catches a drag
    // without "to", and a wait with one.
    if (drag.has_value() == wait.has_value() || drag.has_value() != to.has_value()) {
        reader.Fail(R"(a move is either a "drag" with a "to", or a "wait")");
    }
}

bool Move::IsAwaitedThere(SceneObject& stage) const {
    if (!until) {
        return false;
    }
    const Vec2 at = until->In(stage);
    // Bounds that are not given hold by themselves, and a value equal to a bound does not pass.
    // `at.y` is the z of the world, so "above" means further along z.
    return (!above || at.y > *above) && (!below || at.y < *below) && (!leftOf || at.x < *leftOf) &&
           (!rightOf || at.x > *rightOf);
}

Script LoadScript(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) {
        throw DataError(file.string() + ": there is no such script");
    }
    return Reader::Parse(*text, file.filename().string()).As<Script>();
}

std::filesystem::path SolutionOf(std::string_view stageId) {
    return Host::ExecutableDirectory() / "solutions" / (std::string(stageId) + ".json");
}

std::filesystem::path LosingScriptOf(std::string_view stageId) {
    // Only the last extension is replaced: "X.json" becomes "X.lose.json", beside the solution.
    return SolutionOf(stageId).replace_extension(".lose.json");
}

} // namespace Playtest
