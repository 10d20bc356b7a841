#include "engine/render/Sprite.h"

#include "engine/core/Files.h"
#include "engine/core/data/Reader.h"

#include <fmt/core.h>

#include <cmath>
#include <iterator>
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

} // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture, SpriteBorder border)
    : size(texture->Width(), texture->Height()), border(border), texturesByStep{{0, std::move(texture)}} {}

Sprite::Sprite(const std::filesystem::path& svgPath) : svgFile(svgPath) {
    const std::string svg = Files::Read(svgFile).value_or("");
    size = ReadSize(svg, svgFile);
    border = ReadBorder(svg, svgFile);
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& path) {
    if (path.extension() != ".svg") {
        return std::make_shared<Sprite>(std::make_shared<Texture>(Picture::Load(path)));
    }
    // It is rasterised only when it is shown, and the size of that is known.
    return std::make_shared<Sprite>(path);
}

const Texture& Sprite::TextureAt(float scale) const {
    if (svgFile.empty()) {
        return *texturesByStep.at(0);
    }
    const float side = std::max(size.x, size.y);
    const float usable = std::clamp(std::isfinite(scale) ? scale : 1, ShortestSide / side, LongestSide / side);
    const int step = static_cast<int>(std::ceil(std::log2(usable) * StepsPerDoubling - 0.01f));
    auto& texture = texturesByStep[step];
    if (!texture) {
        const auto width = static_cast<int>(std::lround(size.x * std::exp2(step / StepsPerDoubling)));
        texture = std::make_shared<Texture>(Picture::Load(svgFile, std::max(width, 1)));
    }
    return *texture;
}

} // namespace Engine
