/*
 * Turns the record of a mesh into geometry sorted by material slot, going down through groups,
 * included meshes and solids. ComposeShape reads a record's placement, copies and surroundings,
 * has ComposeContent build what is inside, fades it, and appends it once for each copy. The
 * surroundings are handed down by value, so what a shape sets reaches the shapes within it but not
 * its neighbours. Keys that nothing has asked for by the end make the record fail.
 */
#include "engine/render/shapes/Composer.h"

#include "engine/render/shapes/ShapeData.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Engine::Shapes {
namespace {

constexpr int LastSlot = 15;
constexpr int MostRepeats = 1000;
constexpr int DeepestInclude = 16;

/// What a shape takes over from the group that it is in.
struct Surroundings {
    std::map<std::string, Color> palette;
    Color color;
    int slot = 0;
    // The product of the stretches and "detail" factors met on the way down, from which solids
    // choose how finely they are cut.
    float detail = 1;
    // Counts nested "mesh" includes only; groups do not add to it.
    int includeDepth = 0;
};

// Fills any gap with empty slots. The reference holds only until the list grows again.
Slot& SlotAt(std::vector<Slot>& slots, std::size_t index) {
    slots.resize(std::max(slots.size(), index + 1));
    return slots[index];
}

void Append(std::vector<Slot>& slots, const std::vector<Slot>& more, const Mat4& transform = Mat4(1)) {
    for (std::size_t index = 0; index < more.size(); ++index) {
        Slot& slot = SlotAt(slots, index);
        slot.geometry.Append(more[index].geometry, transform);
        // The first material to reach a slot stays. ComposeShape puts a record's own materials in
        // first, so they win over those of its content.
        if (!slot.material) {
            slot.material = more[index].material;
        }
    }
}

// A string without a leading # is a palette name; anything else is read as a colour itself.
Color ReadColor(const Reader& reader, const Surroundings& around) {
    if (!reader.IsString() || reader.AsString().starts_with('#')) {
        return reader.As<Color>();
    }
    const auto named = around.palette.find(reader.AsString());
    if (named == around.palette.end()) {
        reader.Fail(fmt::format("the palette has no \"{}\"", reader.AsString()));
    }
    return named->second;
}

Vec3 ReadAxis(const Reader& reader) {
    const std::string& name = reader.AsString();
    if (name != "x" && name != "y" && name != "z") {
        reader.Fail("must be \"x\", \"y\" or \"z\"");
    }
    return name == "x" ? Axis::X : name == "y" ? Axis::Y : Axis::Z;
}

Mat4 ReadPlacement(ShapeData& data) {
    const auto scale = data.Get("scale", Vec3(1));
    // A scale of 0 on any axis would flatten the shape and leave a matrix without an inverse.
    // Negative scales are let through.
    if (scale.x * scale.y * scale.z == 0) {
        data["scale"].Fail("must not be 0");
    }
    // The shape is scaled first, then turned, then moved.
    return glm::translate(Mat4(1), data.Get("at", Vec3(0))) * glm::mat4_cast(data.Get("turn", NoRotation)) *
           glm::scale(Mat4(1), scale);
}

void Enter(Surroundings& around, ShapeData& data, const Mat4& placement) {
    if (const auto palette = data.Find("palette")) {
        // ReadColor looks in the same map that this loop fills, so an entry can name a colour that
        // was entered before it.
        for (const auto& [name, color] : palette->Members()) {
            around.palette.emplace(name, ReadColor(color, around)); // An outer palette wins.
        }
    }
    if (const auto color = data.Find("color")) {
        around.color = ReadColor(*color, around);
    }
    if (const auto slot = data.Find("slot")) {
        around.slot = ReadCount(*slot, 0, LastSlot);
    }
    // The longest column is the largest scale. With a scale of [1, 3, 2] and a "detail" of 2, the
    // solids inside are cut as if shown 6 times larger.
    const float stretch = std::max({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
    around.detail *= stretch * std::max(0.f, data.Get("detail", 1.f));
}

/// Blends every vertex from its own colour at the low end of `axis` to `far` at the high end.
void Fade(std::vector<Slot>& slots, Color far, Vec3 axis) {
    // The bounds span all slots, so the fade runs once through the whole shape and does not start
    // anew in each material.
    Extent bounds;
    for (const Slot& slot : slots) {
        bounds.Add(slot.geometry.Bounds());
    }
    const float length = glm::dot(bounds.Size(), axis);
    for (Slot& slot : slots) {
        for (MeshVertex& vertex : slot.geometry.vertices) {
            // With a length of 2, a vertex 0.5 above the low end takes a quarter of `far`. A shape
            // that is flat along the axis keeps its own colours.
            const float share = length > 0 ? glm::dot(vertex.position - bounds.min, axis) / length : 0;
            vertex.color = Lerp(vertex.color, far, share);
        }
    }
}

/// Where the copies of a placed shape go: the shape itself, its repeats, and the mirror images of all those.
std::vector<Mat4> ReadCopies(ShapeData& data, const Mat4& placement) {
    std::vector<Mat4> copies{placement};
    if (const auto repeat = data.Find("repeat")) {
        ShapeData step(*repeat);
        const int count = ReadCount(step["count"], 1, MostRepeats);
        const Mat4 onward = ReadPlacement(step);
        step.RefuseOtherKeys();
        // The count includes the shape itself: 3 gives the placement, one step onward and two
        // steps onward. The step is applied after the placement, so it is measured in the axes
        // around the shape, and its turns and scales add up.
        while (std::ssize(copies) < count) {
            copies.push_back(onward * copies.back());
        }
    }
    if (const auto mirror = data.Find("mirror")) {
        // For "x" this is a scale of (-1, 1, 1).
        const Mat4 flip = glm::scale(Mat4(1), 1.f - 2.f * ReadAxis(*mirror));
        // Goes over a copy of the list, because adding to the list while walking it would
        // invalidate the loop. Three repeats become six shapes.
        for (const Mat4& copy : std::vector(copies)) {
            copies.push_back(flip * copy);
        }
    }
    return copies;
}

std::vector<Slot> ComposeShape(const Reader& record, Surroundings around);

std::vector<Slot> ComposeContent(const Reader& record, ShapeData& data, Surroundings around) {
    std::vector<Slot> content;
    if (const auto shapes = data.Find("shapes")) {
        for (const Reader& shape : shapes->Elements()) {
            Append(content, ComposeShape(shape, around));
        }
    } else if (const auto mesh = data.Find("mesh")) {
        // `around` belongs to this call, so the limit is on nesting and not on the number of
        // includes: 16 levels pass and the 17th fails.
        if (++around.includeDepth > DeepestInclude) {
            mesh->Fail("includes itself");
        }
        if (!Resources::Exists(mesh->AsString())) {
            mesh->Fail(fmt::format("there is no mesh \"{}\"", mesh->AsString()));
        }
        content = ComposeShape(Resources::ReadJson(mesh->AsString()), around);
    } else if (std::optional<Geometry> solid = data.BuildSolid(around.detail)) {
        for (MeshVertex& vertex : solid->vertices) {
            vertex.color = around.color;
        }
        SlotAt(content, around.slot).geometry = std::move(*solid);
    } else {
        // Goes first so that a misspelt key is named in the error, ahead of the general message.
        data.RefuseOtherKeys();
        record.Fail("names no shape");
    }
    return content;
}

std::vector<Slot> ComposeShape(const Reader& record, Surroundings around) {
    ShapeData data(record);
    const Mat4 placement = ReadPlacement(data);
    const std::vector<Mat4> copies = ReadCopies(data, placement);
    Enter(around, data, placement);
    const auto materials = data.Get("materials", std::vector<Asset<Material>>());
    const auto fade = data.Find("fade");
    // "along" is asked for only beside "fade", so without one it is refused as an unused key.
    const Vec3 fadeAxis = fade && data.Find("along") ? ReadAxis(data["along"]) : Axis::Y;

    // The content is built once, in the shape's own axes, and then faded before it is copied, so
    // that each copy shows the same fade.
    std::vector<Slot> content = ComposeContent(record, data, around);
    // Has to wait for ComposeContent, which asks for the keys of the solid or group.
    data.RefuseOtherKeys();
    if (fade) {
        Fade(content, ReadColor(*fade, around), fadeAxis);
    }

    std::vector<Slot> slots;
    slots.reserve(std::max(materials.size(), content.size()));
    // A material keeps its slot even when no geometry falls into it, so slot numbers go on
    // matching the list in the data.
    for (const Asset<Material>& material : materials) {
        slots.push_back({{}, material});
    }
    for (const Mat4& copy : copies) {
        Append(slots, content, copy);
    }
    return slots;
}

} // namespace

std::vector<Slot> Compose(const Reader& mesh) {
    return ComposeShape(mesh, {});
}

} // namespace Engine::Shapes
