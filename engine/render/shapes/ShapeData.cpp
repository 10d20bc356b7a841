/*
 * Reads the solids that shape data can name and checks their values before building them.
 * BuildSolid looks for the key of each known solid and calls the function listed beside it, which
 * asks the same ShapeData for further keys such as "round" or "height". Outlines and paths are
 * tidied and softened, then extruded, turned on a lathe or made into a tube. RefuseOtherKeys
 * relies on the record of what was asked, so a key is accepted only if the chosen solid really
 * looked for it.
 */
#include "engine/render/shapes/ShapeData.h"

#include "engine/render/shapes/Shapes.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

namespace Engine::Shapes {
namespace {

constexpr int MostTeeth = 200;

float ReadSize(const Reader& reader) {
    const auto size = reader.As<float>();
    if (size <= 0) {
        reader.Fail("must be more than 0");
    }
    return size;
}

/// Two radii or one for both, of which one may be 0.
Vec2 ReadRadii(const Reader& reader) {
    const auto radii = reader.As<Vec2>();
    if (radii.x < 0 || radii.y < 0 || radii == Vec2(0)) {
        reader.Fail("must be more than 0");
    }
    return radii;
}

// A negative value counts as 0. Only gears pass a fallback.
float ReadRound(ShapeData& data, float fallback = 0) {
    return std::max(0.f, data.Get("round", fallback));
}

/// A point is [x, y, z], or [x, z] in the plane.
Path ReadPath(const Reader& reader, bool isClosed, bool isFlat) {
    Path path{.points = {}, .isClosed = isClosed};
    for (const Reader& point : reader.Elements()) {
        // Without `isFlat` the choice is made for each point, so a path may mix both forms.
        if (isFlat || point.Elements().size() == 2) {
            const auto flat = point.As<Vec2>();
            path.points.emplace_back(flat.x, 0, flat.y);
        } else {
            path.points.push_back(point.As<Vec3>());
        }
    }
    // Repeats are dropped before counting, so a closed square that lists its first point again at
    // the end has 4 points. They also have to go because Path normalizes the difference between
    // neighbours, which would be 0.
    path = path.Tidied();
    if (const int least = isClosed ? 3 : 2; path.Count() < least) {
        reader.Fail(fmt::format("needs at least {} different points", least));
    }
    return path;
}

// `corner` is the radius used when the data gives none. With "smooth" set, "corner" is never asked
// for, so a shape that has both is refused.
Path Soften(const Path& path, ShapeData& data, float corner, float detail) {
    return data.Get("smooth", false) ? path.Smoothed(detail) : path.Rounded(data.Get("corner", corner), detail);
}

/// Builds a solid along Y with `build(length)`, and lays it between "from" and "to" where those are given.
template <class Build>
Geometry AlongAxis(ShapeData& data, std::string_view lengthKey, Build build) {
    // One of the two ends is enough, and the other is then the origin. The length comes from their
    // distance, so `lengthKey` is not asked for and is refused beside them.
    if (!data.Find("from") && !data.Find("to")) {
        return build(ReadSize(data[lengthKey]));
    }
    const auto from = data.Get("from", Vec3(0));
    const auto to = data.Get("to", Vec3(0));
    const Vec3 along = Normalized(to - from);
    if (along == Vec3(0)) {
        data["to"].Fail("must differ from \"from\"");
    }
    Geometry laid;
    // `build` has to centre the solid on the origin, as it is turned from Y to the new direction
    // and then moved to the midpoint. From (0, 0, 0) to (0, 0, 4) it is built 4 long and centred
    // on (0, 0, 2).
    laid.Append(build(glm::distance(from, to)),
                glm::translate(Mat4(1), (from + to) / 2.f) * glm::mat4_cast(glm::normalize(Quat(Axis::Y, along))));
    return laid;
}

// The outline goes first in the list and the holes follow. "hole" is the radius of a circle around
// the origin, while "holes" lists circles and outlines placed anywhere.
Geometry Slab(const Path& outline, ShapeData& data, float round, float detail) {
    std::vector<Path> loops{outline};
    if (const auto hole = data.Find("hole")) {
        loops.push_back(Path::Arc(ReadSize(*hole), 0, 360, detail));
    }
    if (const auto holes = data.Find("holes")) {
        for (const Reader& hole : holes->Elements()) {
            const std::vector<Reader> elements = hole.Elements();
            // A first element that is a number means a circle, and otherwise the hole is a list of
            // points. An empty one goes to ReadPath too, which fails with the number of points
            // needed.
            if (elements.empty() || !elements.front().IsNumber()) {
                loops.push_back(Soften(ReadPath(hole, true, true), data, round, detail));
                continue;
            }
            const auto circle = hole.As<Vec3>();
            // A circle is [x, z, radius], so the second number moves it along Z: [2, 1, 0.5] has
            // its centre at x = 2 and z = 1.
            for (Vec3& point : loops.emplace_back(Path::Arc(ReadSize(elements.back()), 0, 360, detail)).points) {
                point += Vec3(circle.x, 0, circle.y);
            }
        }
    }
    return Extrusion(loops, ReadSize(data["height"]), round, detail);
}

Geometry ReadPlane(const Reader& value, ShapeData& /*data*/, float /*detail*/) {
    return Plane(ReadRadii(value));
}

Geometry ReadBox(const Reader& value, ShapeData& data, float detail) {
    const auto size = value.As<Vec3>();
    if (std::min({size.x, size.y, size.z}) <= 0) {
        value.Fail("must be more than 0 each way");
    }
    return Box(size, ReadRound(data), detail);
}

Geometry ReadSphere(const Reader& value, ShapeData& /*data*/, float detail) {
    const auto radii = value.As<Vec3>();
    if (std::min({radii.x, radii.y, radii.z}) <= 0) {
        value.Fail("must be more than 0 each way");
    }
    // The sphere is built with the largest radius and then shrunk, so that it is cut finely enough
    // for its widest side. Radii of 1, 2 and 4 give a sphere of 4 scaled by 0.25, 0.5 and 1.
    const float largest = std::max({radii.x, radii.y, radii.z});
    Geometry stretched;
    stretched.Append(Sphere(largest, detail), glm::scale(Mat4(1), radii / largest));
    return stretched;
}

Geometry ReadCapsule(const Reader& value, ShapeData& data, float detail) {
    const Vec2 radii = ReadRadii(value);
    return AlongAxis(data, "length", [&](float length) { return Capsule(radii.x, radii.y, length, detail); });
}

// With a second radius of 0 this builds the same solid as ReadCone.
Geometry ReadCylinder(const Reader& value, ShapeData& data, float detail) {
    const Vec2 radii = ReadRadii(value);
    const float round = ReadRound(data);
    return AlongAxis(data, "height", [&](float height) { return Cone(radii.x, radii.y, height, round, detail); });
}

Geometry ReadCone(const Reader& value, ShapeData& data, float detail) {
    const float radius = ReadSize(value);
    const float round = ReadRound(data);
    return AlongAxis(data, "height", [&](float height) { return Cone(radius, 0, height, round, detail); });
}

Geometry ReadLathe(const Reader& value, ShapeData& data, float detail) {
    // The profile is open unless "closed" is set, and then needs three points instead of two.
    // "round" serves as its corner radius where "corner" is not given.
    return Lathe(Soften(ReadPath(value, data.Get("closed", false), true), data, ReadRound(data), detail), detail);
}

Geometry ReadTorus(const Reader& value, ShapeData& data, float detail) {
    const auto radii = value.As<Vec2>();
    // Both radii must be more than 0 here, so ReadRadii, which lets one be 0, would not do.
    if (radii.x <= 0 || radii.y <= 0) {
        value.Fail("must be more than 0");
    }
    const auto arc = data.Get("arc", Vec2(0, 360));
    // Equal angles would leave a path of no length. The second may be the smaller, which goes
    // round the other way, and Path::Arc holds the sweep to one full turn, at which the ring
    // closes.
    if (arc.x == arc.y) {
        data["arc"].Fail("needs two different angles");
    }
    return Tube(Path::Arc(radii.x, arc.x, arc.y, detail), radii.y, radii.y, detail);
}

Geometry ReadTube(const Reader& value, ShapeData& data, float detail) {
    const Vec2 radii = ReadRadii(value);
    const Path path = ReadPath(data["path"], data.Get("closed", false), false);
    // Corners are rounded by the larger radius unless the data says otherwise, so that the inner
    // side of a bend does not reach past its centre where the path has room for such an arc.
    return Tube(Soften(path, data, std::max(radii.x, radii.y), detail), radii.x, radii.y, detail);
}

Geometry ReadExtrusion(const Reader& value, ShapeData& data, float detail) {
    const float round = ReadRound(data);
    // "round" is used twice: as the fallback for the outline's corners seen from above, and by
    // Slab for the extrusion.
    return Slab(Soften(ReadPath(value, true, true), data, round, detail), data, round, detail);
}

Geometry ReadGear(const Reader& value, ShapeData& data, float detail) {
    const float radius = ReadSize(value);
    const int teeth = ReadCount(data["teeth"], 4, MostTeeth);
    // The default shrinks as the teeth get narrower: a radius of 1 with 20 teeth gives 0.03.
    const float fittingRound = 0.6f * radius / static_cast<float>(teeth);
    // The gear's outline is not softened, so "corner" and "smooth" are accepted only if "holes"
    // has an outline that uses them.
    return Slab(GearOutline(radius, teeth, detail), data, ReadRound(data, fittingRound), detail);
}

Geometry ReadStar(const Reader& value, ShapeData& data, float detail) {
    const Vec2 radii = ReadRadii(value);
    const auto points = data.Find("points");
    // A star has 5 points unless told otherwise. It is tidied like a path from the data, because
    // softening needs neighbouring points to differ.
    const Path outline = StarOutline(radii.x, radii.y, points ? ReadCount(*points, 2, MostTeeth) : 5).Tidied();
    const float round = ReadRound(data);
    return Slab(Soften(outline, data, round, detail), data, round, detail);
}

using ReadSolid = Geometry (*)(const Reader& value, ShapeData& data, float detail);

// The order matters only when a record names two solids: the first one here is built, and the key
// of the other is refused later since nobody asked for it.
constexpr std::pair<std::string_view, ReadSolid> Solids[] = {
    {"plane", ReadPlane},       {"box", ReadBox},           {"sphere", ReadSphere}, {"capsule", ReadCapsule},
    {"cylinder", ReadCylinder}, {"cone", ReadCone},         {"lathe", ReadLathe},   {"torus", ReadTorus},
    {"tube", ReadTube},         {"extrude", ReadExtrusion}, {"gear", ReadGear},     {"star", ReadStar},
};

} // namespace

std::optional<Geometry> ShapeData::BuildSolid(float detail) {
    for (const auto& [key, read] : Solids) {
        if (const auto value = Find(key)) {
            return read(*value, *this, detail);
        }
    }
    // By now the key of each solid has been asked for, so what RefuseOtherKeys then reports is a
    // key that names none of them.
    return std::nullopt;
}

// Stops at the first key that was not asked for. Call it after the last read, or keys that are
// still to be read will fail.
void ShapeData::RefuseOtherKeys() const {
    for (const auto& [key, value] : record.Members()) {
        if (!asked.contains(key)) {
            value.Fail(fmt::format("this shape has no use for \"{}\"", key));
        }
    }
}

// Both limits are allowed values: a gear may have 4 teeth or 200.
int ReadCount(const Reader& reader, int least, int most) {
    const int count = reader.As<int>();
    if (count < least || count > most) {
        reader.Fail(fmt::format("must be from {} to {}", least, most));
    }
    return count;
}

} // namespace Engine::Shapes
