#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace Engine {

/// The margins of a sprite that keep their size when the rest is stretched, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A flat picture for the UI or the world. In data: the name of an SVG or PNG file. An SVG file stays sharp at any
/// size, and gives its border on its root element: `data-border="left bottom right top"`, or one number for all.
/// Either file is read whole only when the sprite is first shown.
class Sprite {
public:
    explicit Sprite(std::shared_ptr<const Texture> texture, SpriteBorder border = {});

    static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& path);

    /// The width and height that the file states.
    Vec2 Size() const { return size; }
    SpriteBorder Border() const { return border; }

    /// The whole sprite, fine enough to be shown with `scale` screen pixels to each of its own units.
    /// The texture lives as long as the sprite.
    const Texture& TextureAt(float scale) const;

private:
    Sprite() = default;

    Vec2 size;
    SpriteBorder border;
    std::filesystem::path file; ///< Empty when the texture was given.
    bool isScalable = false;    ///< An SVG file, drawn anew at each scale.
    mutable std::map<int, std::shared_ptr<const Texture>> texturesByStep;
};

} // namespace Engine
