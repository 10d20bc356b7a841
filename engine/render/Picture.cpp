/*
 * Holds RGBA pixels in memory and moves them between files, GL and colours. Loading converts what
 * SDL decodes to the byte order of Pixel and copies it row by row; saving lends the pixels to a
 * surface without a copy. Surfaces have owners that free them, also when an error is thrown.
 */
#include "engine/render/Picture.h"

#include "engine/core/Files.h"
#include "engine/core/data/Reader.h"
#include "engine/core/math/Math.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cassert>
#include <cmath>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

constexpr float FullChannel = 255;

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface LoadScaledSvg(const std::filesystem::path& path, int width) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        return nullptr;
    }
    // A height of 0 keeps the drawing's proportions. The loader leaves the stream open, so it is
    // closed here even when no surface came back.
    Surface surface(IMG_LoadSizedSVG_RW(file, width, 0));
    SDL_RWclose(file);
    return surface;
}

} // namespace

Pixel Pixel::From(Color color) {
    const auto toByte = [](float channel) {
        // Clamped first, as 1.2 would give 306 and wrap to 50 in a byte. A channel of 0.5 gives
        // 127.5, which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * FullChannel));
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / FullChannel, g / FullChannel, b / FullChannel, a / FullChannel};
}

Picture::Picture(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

Picture Picture::FromBottomUp(int width, int height, std::span<const Pixel> pixels) {
    const auto rowLength = static_cast<std::size_t>(width);
    assert(pixels.size() == rowLength * height);
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.reserve(pixels.size());
    // The test comes before the decrement, so the unsigned row is never below 0 in the body: a
    // height of 3 visits 2, 1, 0, and a height of 0 nothing.
    for (std::size_t row = height; row-- > 0;) {
        // Through pointers, so that each row is one block copy even in an unoptimised build.
        const Pixel* first = pixels.data() + row * rowLength;
        picture.pixels.insert(picture.pixels.end(), first, first + rowLength);
    }
    return picture;
}

Picture Picture::Load(const std::filesystem::path& path, std::optional<int> svgWidth) {
    const Surface loaded = svgWidth ? LoadScaledSvg(path, *svgWidth) : Surface(IMG_Load(path.c_str()));
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) {
        throw DataError(fmt::format("{}: cannot be read as a picture: {}", path.string(), SDL_GetError()));
    }
    Picture picture(surface->w, surface->h);
    const auto* rows = static_cast<const std::byte*>(surface->pixels);
    for (int row = 0; row < picture.height; ++row) {
        // A surface's pitch may exceed the width in bytes, so the rows cannot be copied as one
        // block.
        std::memcpy(&picture.At(0, row), rows + row * surface->pitch, picture.width * sizeof(Pixel));
    }
    return picture;
}

void Picture::SavePng(const std::filesystem::path& path) const {
    constexpr int BitsPerPixel = 32;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                             BitsPerPixel, width * static_cast<int>(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_RGBA32));
    // A failure here is not reported: if the folder is missing, the save below fails too and
    // throws.
    std::error_code leftToTheWrite;
    std::filesystem::create_directories(path.parent_path(), leftToTheWrite);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw FileError(fmt::format("{}: cannot be written: {}", path.string(), SDL_GetError()));
    }
}

} // namespace Engine
