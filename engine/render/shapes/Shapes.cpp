/*
 * Builds meshes as grids of vertices: Spin turns a flat profile about Y, Tube strings rings along
 * a path, Extrusion runs an edge profile round its loops and caps them, and Box lays a grid on
 * each face. StationsOf gives Spin and Extrusion the points and normals of a path. AddSheet joins
 * neighbouring vertices, and AddTriangle picks the winding from their normals, so a grid may run
 * in either direction, but its normals must point out of the solid.
 */
#include "engine/render/shapes/Shapes.h"

#include "engine/render/shapes/Polygon.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Engine::Shapes {
namespace {

constexpr float Turn = glm::two_pi<float>();
constexpr float QuarterTurn = glm::half_pi<float>();
/// The cosine of the sharpest bend that is shaded as a curve and not as an edge.
constexpr float SmoothBend = 0.69f;

/// A point of a flat path. There are two at an edge, one for each side of it.
struct Station {
    Vec2 position;
    Vec2 normal; ///< To the right of the way that the path goes.
    Vec2 mitre;  ///< Moves the point so that both of its sides move by one along their normals.
};

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

Vec3 Raised(Vec2 point, float height) {
    return {point.x, height, point.y};
}

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Counter-clockwise for a positive `sense`, clockwise for a negative one.
Path Wound(Path path, float sense) {
    Loop loop;
    std::ranges::transform(path.points, std::back_inserter(loop), Flat);
    if (SignedArea(loop) * sense < 0) {
        std::ranges::reverse(path.points);
    }
    return path;
}

/// Those of a closed path end where they began.
std::vector<Station> StationsOf(const Path& path) {
    std::vector<Station> stations;
    for (int index = 0; index < path.Count(); ++index) {
        const Vec2 position = Flat(path.points[index]);
        // (z, -x) is the right-hand side of (x, z): a path along +Z has its normal along +X. On a
        // counter-clockwise loop that is the outside.
        const Vec2 before(path.Arriving(index).z, -path.Arriving(index).x);
        const Vec2 after(path.Leaving(index).z, -path.Leaving(index).x);
        const float bend = glm::dot(before, after);
        // The sum of the normals over 1 + bend measures 1 along each of them: at a right angle,
        // (1, 0) and (0, 1) give (1, 1). The floor of 0.2 avoids a division by zero where the path
        // turns back, and keeps the mitre's length below about 3.2.
        const Vec2 mitre = (before + after) / std::max(1 + bend, 0.2f);
        // Two stations in one place give each side its own normal. A bend of 45 degrees, with a
        // cosine of 0.707, is still smooth; one of 50 degrees, with 0.643, is split.
        if (bend < SmoothBend) {
            stations.insert(stations.end(), {{position, before, mitre}, {position, after, mitre}});
            continue;
        }
        // The longer side counts for more, which keeps a flat face flat up to its rounded edge.
        const Vec2 mean = before * glm::distance(path.At(index - 1), path.At(index)) +
                          after * glm::distance(path.At(index), path.At(index + 1));
        stations.push_back({position, glm::normalize(mean), mitre});
    }
    if (path.isClosed) {
        // Where the path starts at an edge, the front station holds the normal of the side that
        // arrives there, which is the side that ends here.
        stations.push_back(stations.front());
    }
    return stations;
}

/// Winds the triangle to face the way that its normals do, and leaves out one with no area.
void AddTriangle(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float NoArea = 1e-9f;
    const auto& at = geometry.vertices;
    // Its length is twice the triangle's area. Empty triangles turn up where a row shrinks to a
    // point, as at a sphere's pole, and between the two stations of an edge.
    const Vec3 facing = glm::cross(at[b].position - at[a].position, at[c].position - at[a].position);
    if (glm::length(facing) > NoArea) {
        const bool isFront = glm::dot(facing, at[a].normal + at[b].normal + at[c].normal) > 0;
        geometry.indices.insert(geometry.indices.end(), {a, isFront ? b : c, isFront ? c : b});
    }
}

/// Adds a sheet of `rows` by `columns` vertices, which `vertexAt(row, column)` gives.
template <class VertexAt>
void AddSheet(Geometry& geometry, std::size_t rows, std::size_t columns, VertexAt vertexAt) {
    const auto width = static_cast<std::uint32_t>(columns);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(geometry.vertices.size());
            geometry.vertices.push_back(vertexAt(static_cast<int>(row), static_cast<int>(column)));
            if (row > 0 && column > 0) {
                // With 3 columns in an empty mesh, row 1, column 1 is vertex 4, and its cell
                // becomes (0, 1, 4) and (0, 4, 3). This needs the sheet's vertices in one run, so
                // `vertexAt` must not add any.
                AddTriangle(geometry, here - width - 1, here - width, here);
                AddTriangle(geometry, here - width - 1, here, here - 1);
            }
        }
    }
}

Geometry Spin(const std::vector<Station>& profile, float detail) {
    Extent bounds;
    for (const Station& station : profile) {
        bounds.Add(Vec3(station.position, 0));
    }
    const int steps = CircleSteps(std::max(bounds.max.x, -bounds.min.x), detail);
    Geometry geometry;
    AddSheet(geometry, profile.size(), steps + 1, [&](int row, int column) {
        const Station& station = profile[row];
        // The remainder puts the last column exactly where the first one is, which closes the
        // seam. It has vertices of its own so that u can reach 1 there.
        const Vec2 outward = Direction(Turn * (column % steps) / steps);
        const float rise = bounds.Size().y > 0 ? (station.position.y - bounds.min.y) / bounds.Size().y : 0;
        return MeshVertex{Raised(outward * station.position.x, station.position.y),
                          Raised(outward * station.normal.x, station.normal.y),
                          {static_cast<float>(column) / steps, rise}};
    });
    return geometry;
}

/// The path of a slab's edge from its back to its front: x is how far it stands out, never more than 0.
std::vector<Station> EdgeProfile(float height, float round, float detail) {
    const int steps = round > 0 ? CircleSteps(round, detail) / 4 : 0;
    std::vector<Station> profile;
    for (const float side : {-1.f, 1.f}) {
        for (int step = 0; step <= steps; ++step) {
            const float share = steps > 0 ? static_cast<float>(side < 0 ? steps - step : step) / steps : 0;
            const Vec2 normal = Direction(side * QuarterTurn * share);
            // With a height of 2 and a rounding of 0.5, the stations go from (-0.5, -1) through
            // (0, -0.5) and (0, 0.5) to (-0.5, 1). With no rounding there are just two, and both
            // normals point straight out.
            profile.push_back({Vec2(-round, side * (height / 2 - round)) + normal * round, normal, normal});
        }
    }
    return profile;
}

} // namespace

Geometry Plane(Vec2 size) {
    Geometry geometry;
    AddSheet(geometry, 2, 2, [size](int row, int column) {
        const Vec2 uv(column, row);
        return MeshVertex{Raised((uv - 0.5f) * size, 0), Axis::Y, uv};
    });
    return geometry;
}

Geometry Box(Vec3 size, float round, float detail) {
    // More would turn the core inside out. A box of (2, 4, 6) with a rounding of 3 is held to 1,
    // and its core becomes (0, 1, 2).
    round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.f - round;
    // Each face reaches half way round its edges. Its lines are at a side of the core and lean outward by a slope.
    const int steps = round > 0 ? (CircleSteps(round, detail) + 4) / 8 : 0;
    std::vector<std::pair<float, float>> lines;
    for (const float side : {-1.f, 1.f}) {
        for (int step = 0; step <= steps; ++step) {
            const float share = steps > 0 ? static_cast<float>(side < 0 ? steps - step : step) / steps : 0;
            // The angle ends at 45 degrees, where the slope is 1. The neighbouring face uses the
            // same lines, so both reach the same normals and positions along their shared border,
            // and no gap opens.
            lines.emplace_back(side, side * std::tan(share * QuarterTurn / 2));
        }
    }

    constexpr std::array<std::pair<Vec3, Vec3>, 6> FacesAndUps{{{Axis::Y, Axis::Z},
                                                                {{0, -1, 0}, Axis::Z},
                                                                {Axis::X, Axis::Y},
                                                                {{-1, 0, 0}, Axis::Y},
                                                                {Axis::Z, Axis::Y},
                                                                {{0, 0, -1}, Axis::Y}}};
    Geometry geometry;
    for (const auto& faceAndUp : FacesAndUps) {
        const Vec3 face = faceAndUp.first;
        const Vec3 up = faceAndUp.second;
        const Vec3 right = glm::cross(face, up);
        AddSheet(geometry, lines.size(), lines.size(), [&](int row, int column) {
            const Vec3 normal = glm::normalize(face + right * lines[column].second + up * lines[row].second);
            const Vec3 position = (face + right * lines[column].first + up * lines[row].first) * core + normal * round;
            const Vec2 uv(glm::dot(position / size, right), glm::dot(position / size, up));
            return MeshVertex{position, normal, uv + 0.5f};
        });
    }
    return geometry;
}

Geometry Sphere(float radius, float detail) {
    return Capsule(radius, radius, 0, detail);
}

Geometry Capsule(float bottomRadius, float topRadius, float length, float detail) {
    // The side touches both end spheres where their normals have the same angle, whose sine is the
    // difference of the radii over the length: radii of 2 and 1 at a length of 2 give 0.5, or 30
    // degrees. If one sphere holds the other, the clamp leaves the larger one whole and the
    // smaller one without an arc.
    const float slope = length > 0 ? std::asin(std::clamp((bottomRadius - topRadius) / length, -1.f, 1.f)) : 0;
    std::vector<Station> profile;
    const auto addEnd = [&](float height, float radius, float from, float to) {
        const int steps = CircleSteps(radius, detail) / 4;
        for (int step = 0; step <= steps; ++step) {
            const Vec2 normal = Direction(from + (to - from) * step / steps);
            profile.push_back({Vec2(0, height) + normal * radius, normal, normal});
        }
    };
    addEnd(-length / 2, bottomRadius, -QuarterTurn, slope);
    addEnd(length / 2, topRadius, slope, QuarterTurn);
    return Spin(profile, detail);
}

Geometry Cone(float bottomRadius, float topRadius, float height, float round, float detail) {
    const float top = height / 2;
    // It starts and ends on the axis, which closes the bottom and the top. A radius of 0 puts two
    // points in one place, hence the tidying before corners are rounded.
    const Path profile{{{0, 0, -top}, {bottomRadius, 0, -top}, {topRadius, 0, top}, {0, 0, top}}};
    return Lathe(profile.Tidied().Rounded(round, detail), detail);
}

Geometry Lathe(const Path& profile, float detail) {
    // An open profile faces away from the axis.
    Loop enclosed;
    std::ranges::transform(profile.points, std::back_inserter(enclosed), Flat);
    if (!profile.isClosed) {
        // Closes the loop along the axis, for measuring only. A side from (1, -1) to (1, 1) gains
        // (0, 1) and (0, -1), runs counter-clockwise, and so keeps its order and faces outward.
        enclosed.insert(enclosed.end(), {Vec2(0, enclosed.back().y), Vec2(0, enclosed.front().y)});
    }
    Path outward = profile;
    if (SignedArea(enclosed) < 0) {
        std::ranges::reverse(outward.points);
    }
    return Spin(StationsOf(outward), detail);
}

Geometry Tube(const Path& path, float startRadius, float endRadius, float detail) {
    struct Ring {
        Vec3 center;
        Vec3 along;
        Vec3 across;
        float radius;
        float tilt; ///< Toward `along`, on a round end.
    };

    const int count = path.Count() + (path.isClosed ? 1 : 0);
    std::vector<float> travelled{0};
    for (int index = 1; index < count; ++index) {
        travelled.push_back(travelled.back() + glm::distance(path.At(index - 1), path.At(index)));
    }

    const int sides = CircleSteps(std::max(startRadius, endRadius), detail);
    const int endSteps = path.isClosed ? 0 : sides / 4;
    std::vector<Ring> rings;
    Vec3 across = Axis::Y;
    for (int index = 0; index < count; ++index) {
        // The ring stands across the mean of both directions, which shares the bend between its
        // sides. Where the path turns straight back there is no mean, and the arriving direction
        // serves.
        const Vec3 mean = Normalized(path.Arriving(index) + path.Leaving(index));
        const Vec3 along = mean == Vec3(0) ? path.Arriving(index) : mean;
        // Carried from ring to ring, so that the tube does not twist.
        across = Normalized(across - along * glm::dot(across, along));
        if (across == Vec3(0)) {
            // The path now runs along the old `across`, as when it starts straight up. The axis is
            // picked to be well away from `along`, or the cross product would be near zero.
            across = glm::normalize(glm::cross(along, std::abs(along.x) < 0.5f ? Axis::X : Axis::Z));
        }
        // By distance and not by point: with sides of 1 and 3 and radii from 1 to 2, the middle
        // point gets 1.25.
        const float radius = Lerp(startRadius, endRadius, travelled[index] / travelled.back());
        // An open end repeats its ring with a tilt between a quarter turn and 0, which forms a
        // half sphere. Other points get the single step 0.
        for (int step = index == 0 ? -endSteps : 0; step <= (index == count - 1 ? endSteps : 0); ++step) {
            rings.push_back({path.At(index), along, across, radius, QuarterTurn * step / std::max(endSteps, 1)});
        }
    }

    Geometry geometry;
    AddSheet(geometry, rings.size(), sides + 1, [&](int row, int column) {
        const Ring& ring = rings[row];
        const Vec2 turn = Direction(Turn * (column % sides) / sides);
        const Vec3 outward = ring.across * turn.x + glm::cross(ring.along, ring.across) * turn.y;
        const Vec3 normal = outward * std::cos(ring.tilt) + ring.along * std::sin(ring.tilt);
        return MeshVertex{ring.center + normal * ring.radius, normal,
                          Vec2(column, row) / Vec2(sides, rings.size() - 1)};
    });
    return geometry;
}

Geometry Extrusion(const std::vector<Path>& loops, float height, float round, float detail) {
    round = std::min(round, height / 2);
    const std::vector<Station> edge = EdgeProfile(height, round, detail);
    Extent bounds;
    for (const Vec3 point : loops.front().points) {
        bounds.Add(point);
    }
    const auto uvOf = [&bounds](Vec2 point) { return (point - Flat(bounds.min)) / Flat(bounds.Size()); };

    Geometry geometry;
    std::vector<Loop> faceLoops;
    for (const Path& loop : loops) {
        // The outline goes counter-clockwise and the holes clockwise, so that right-hand normals
        // point away from the material in both. `faceLoops` is empty only for the first loop, as
        // each pass adds an entry.
        const std::vector<Station> stations = StationsOf(Wound(loop, faceLoops.empty() ? 1.f : -1.f));
        AddSheet(geometry, edge.size(), stations.size(), [&](int row, int column) {
            const Station& station = stations[column];
            // The edge's x is never above 0, so the rounding draws the outline inward and widens a
            // hole.
            const Vec2 point = station.position + station.mitre * edge[row].position.x;
            return MeshVertex{Raised(point, edge[row].position.y),
                              Raised(station.normal * edge[row].normal.x, edge[row].normal.y), uvOf(point)};
        });
        // The flat face begins where the rounding ends. The stations hold sharp corners twice and
        // the first point again at the end, so the loop is tidied before it is triangulated.
        Path face{.points = {}, .isClosed = true};
        for (const Station& station : stations) {
            face.points.push_back(Raised(station.position + station.mitre * edge.back().position.x, 0));
        }
        std::ranges::transform(face.Tidied().points, std::back_inserter(faceLoops.emplace_back()), Flat);
    }

    for (const auto& triangle : Triangulate(faceLoops.front(), {faceLoops.begin() + 1, faceLoops.end()})) {
        for (const float side : {-1.f, 1.f}) {
            const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
            for (const Vec2 corner : triangle) {
                // The faces have their own vertices because their normals are straight up or down.
                // From these, AddTriangle winds the two sides opposite ways.
                geometry.vertices.push_back({Raised(corner, side * height / 2), Axis::Y * side, uvOf(corner)});
            }
            AddTriangle(geometry, first, first + 1, first + 2);
        }
    }
    return geometry;
}

Path GearOutline(float radius, int teeth, float detail) {
    // The arc that a tooth and its gap take up: 0.314 for a radius of 1 and 20 teeth, with the
    // root at 0.915 and the tip at 1.072. The root is 0.04 of a pitch deeper than the tip is high,
    // which keeps meshing tips off the bottom of the gaps.
    const float pitch = Turn * radius / teeth;
    const float root = radius - 0.27f * pitch;
    const float tip = radius + 0.23f * pitch;
    // Half a tooth's width at its root and at its tip, as angles.
    const float rootHalf = 0.29f * Turn / teeth;
    const float tipHalf = 0.19f * pitch / tip;
    Path outline{.points = {}, .isClosed = true};
    for (int tooth = 0; tooth < teeth; ++tooth) {
        for (const Vec2 polar :
             {Vec2(root, -rootHalf), Vec2(tip, -tipHalf), Vec2(tip, tipHalf), Vec2(root, rootHalf)}) {
            outline.points.push_back(Raised(Direction(Turn * tooth / teeth + polar.y) * polar.x, 0));
        }
    }
    return outline.Rounded(0.12f * pitch, detail);
}

Path StarOutline(float outerRadius, float innerRadius, int points) {
    Path outline{.points = {}, .isClosed = true};
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Corner 0 is an outer one along +Z. Five points make ten corners, 36 degrees apart.
        const Vec2 outward = Direction(QuarterTurn + Turn * corner / (2 * points));
        outline.points.push_back(Raised(outward * (corner % 2 == 0 ? outerRadius : innerRadius), 0));
    }
    return outline;
}

} // namespace Engine::Shapes
