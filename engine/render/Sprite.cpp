#include "engine/render/Sprite.h"

#include "engine/core/Files.h"
#include "engine/core/data/Reader.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

/// Scales are rounded up to a few steps, so that a sprite that grows or shrinks is not rasterised in every frame.
constexpr float StepsPerDoubling = 3;
constexpr float ShortestSide = 4;
constexpr float LongestSide = 2048;

/// The numbers in an attribute of the root element; none when it is missing.
std::vector<float> RootNumbers(const std::string& svg, std::string_view attribute) {
    const std::size_t root = std::min(svg.find("<svg"), svg.size());
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t found = svg.find(opening, root);
    if (found >= svg.find('>', root)) {
        return {};
    }
    const std::size_t start = found + opening.size();
    std::istringstream text(svg.substr(start, svg.find('"', start) - start));
    return {std::istream_iterator<float>(text), {}};
}

Vec2 ReadSize(const std::string& svg, const std::filesystem::path& path) {
    const std::vector<float> width = RootNumbers(svg, "width");
    const std::vector<float> height = RootNumbers(svg, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw DataError(fmt::format("{}: the <svg> needs a width and a height", path.string()));
    }
    return {width[0], height[0]};
}

SpriteBorder ReadBorder(const std::string& svg, const std::filesystem::path& path) {
    const std::vector<float> widths = RootNumbers(svg, "data-border");
    if (widths.empty()) {
        return {};
    }
    if (widths.size() == 1) {
        return {widths[0], widths[0], widths[0], widths[0]};
    }
    if (widths.size() != 4) {
        throw DataError(fmt::format("{}: data-border needs one number or four", path.string()));
    }
    return {widths[0], widths[1], widths[2], widths[3]};
}

/// The width and height in a PNG file's header, or none when the file does not begin as a PNG file does.
std::optional<Vec2> PngSize(const std::filesystem::path& path) {
    constexpr std::string_view Start{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    const std::string head = Files::Read(path).value_or("").substr(0, Start.size() + 8);
    if (head.size() < Start.size() + 8 || !head.starts_with(Start)) {
        return std::nullopt;
    }
    const auto number = [&head](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t index = at; index < at + 4; ++index) {
            value = value << 8 | static_cast<unsigned char>(head[index]);
        }
        return static_cast<float>(value);
    };
    const Vec2 size{number(Start.size()), number(Start.size() + 4)};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

} // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture, SpriteBorder border)
    : size(texture->Width(), texture->Height()), border(border), texturesByStep{{0, std::move(texture)}} {}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& path) {
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->file = path;
    if (path.extension() == ".svg") {
        // It is rasterised only when it is shown, and the size of that is known.
        const std::string svg = Files::Read(path).value_or("");
        sprite->size = ReadSize(svg, path);
        sprite->border = ReadBorder(svg, path);
        sprite->isScalable = true;
    } else if (const std::optional<Vec2> size = PngSize(path)) {
        sprite->size = *size;
    } else {
        // Whatever is wrong with it is told now.
        return std::make_shared<Sprite>(std::make_shared<Texture>(Picture::Load(path)));
    }
    return sprite;
}

const Texture& Sprite::TextureAt(float scale) const {
    if (!isScalable) {
        auto& texture = texturesByStep[0];
        if (!texture) {
            texture = std::make_shared<Texture>(Picture::Load(file));
        }
        return *texture;
    }
    const float side = std::max(size.x, size.y);
    const float usable = std::clamp(std::isfinite(scale) ? scale : 1, ShortestSide / side, LongestSide / side);
    const int step = static_cast<int>(std::ceil(std::log2(usable) * StepsPerDoubling - 0.01f));
    auto& texture = texturesByStep[step];
    if (!texture) {
        const auto width = static_cast<int>(std::lround(size.x * std::exp2(step / StepsPerDoubling)));
        texture = std::make_shared<Texture>(Picture::Load(file, std::max(width, 1)));
    }
    return *texture;
}

} // namespace Engine
