#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

class Reader;

/// One of the up to 32 layers that "Settings/Layers" names. In data: its name.
struct Layer {
    int index = 0; ///< 0 is "Default".

    /// Throws when there is no such layer.
    static Layer Named(std::string_view name);

    void Read(const Reader& reader);
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In data: a list of names, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(Layer layer) const { return (bits >> layer.index & 1U) != 0; }
    void Read(const Reader& reader);
    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
