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

SpriteBorder ReadBorder(const std::filesystem::path& path) {
    constexpr std::string_view Attribute = "data-border=\"";
    const std::string svg = Files::Read(path).value_or("");
    const std::size_t found = svg.find(Attribute);
    if (found == std::string::npos) {
        return {};
    }
    const std::size_t start = found + Attribute.size();
    std::istringstream text(svg.substr(start, svg.find('"', start) - start));
    const std::vector<float> widths(std::istream_iterator<float>(text), {});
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

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& path) {
    auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Picture::Load(path)));
    if (path.extension() == ".svg") {
        sprite->svgFile = path;
        sprite->border = ReadBorder(path);
    }
    return sprite;
}

const Texture& Sprite::TextureAt(float scale) const {
    if (svgFile.empty() || !std::isfinite(scale)) {
        return *texturesByStep.at(0);
    }
    const float side = std::max(size.x, size.y);
    const float usable = std::clamp(scale, ShortestSide / side, LongestSide / side);
    const int step = static_cast<int>(std::ceil(std::log2(usable) * StepsPerDoubling - 0.01f));
    auto& texture = texturesByStep[step];
    if (!texture) {
        texture = std::make_shared<Texture>(Picture::Load(svgFile, std::exp2(step / StepsPerDoubling)));
    }
    return *texture;
}

} // namespace Engine
