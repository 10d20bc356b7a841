#pragma once

#include "engine/core/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// An sRGB colour with straight alpha, a byte to a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A grid of pixels in memory. As in picture files, row 0 is the top one.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = Color::Clear());

    /// Of `width` x `height` pixels whose first row is the bottom one, as a graphics library reads them back.
    static Picture FromBottomUp(int width, int height, std::span<const Pixel> pixels);
    /// Reads a PNG or an SVG file, the latter at its own width unless one is given. Throws `DataError`.
    static Picture Load(const std::filesystem::path& path, std::optional<int> svgWidth = {});
    /// Throws `FileError`.
    void SavePng(const std::filesystem::path& path) const;

    int Width() const { return width; }
    int Height() const { return height; }

    Pixel& At(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Pixel At(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Engine
