/*
 * Turns layer names into bit positions. The index of a layer is its place in the settings list,
 * and a mask holds the bit `1 << index` for each of its layers, so reordering that list changes
 * what a stored index means.
 */
#include "engine/core/scene/Layer.h"

#include "engine/core/App.h"
#include "engine/core/data/Resources.h"

#include <fmt/core.h>

namespace Engine {

namespace {

struct LayerNames {
    static constexpr std::size_t Limit = 32;

    LayerNames() {
        const Reader reader = Resources::ReadJson("Settings/Layers");
        names = reader.As<std::vector<std::string>>();
        // A mask has 32 bits, so 31 is the highest index that `1U << index` can take.
        if (names.empty() || names.size() > Limit) {
            reader.Fail(fmt::format("expected 1 to {} layers", Limit));
        }
    }

    std::vector<std::string> names;
};

} // namespace

Layer Layer::Named(std::string_view name) {
    const auto& names = AppLocal<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw DataError(fmt::format("Settings/Layers.json has no layer \"{}\"", name));
    }
    return {static_cast<int>(found - names.begin())};
}

void Layer::Read(const Reader& reader) {
    const std::string& name = reader.AsString();
    try {
        *this = Named(name);
    } catch (const DataError& error) {
        reader.Fail(error.what());
    }
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // Layers 0 and 3 give 1 | 8 = 9; a repeated name changes nothing.
        mask.bits |= 1U << Layer::Named(name).index;
    }
    return mask;
}

void LayerMask::Read(const Reader& reader) {
    if (reader.IsString() && reader.AsString() == "all") {
        *this = All();
        return;
    }
    // Cleared first, so the list replaces the old mask, and an empty list leaves no layer.
    bits = 0;
    for (const Reader& element : reader.Elements()) {
        bits |= 1U << element.As<Layer>().index;
    }
}

} // namespace Engine
