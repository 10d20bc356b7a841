#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/Picture.h"
#include "engine/render/Revision.h"

#include <memory>

namespace Engine {

/// Texture coordinates run from (0, 0) at the bottom left of the picture to (1, 1) at its top right.
inline constexpr Rect WholeTexture{{0, 0}, {1, 1}};

enum class Sampling {
    Clamped = 0, ///< For what is shown at about its own size: sprites, glyphs, video.
    Tiled = 1,   ///< Repeats, and stays smooth from afar: for the surfaces of meshes.
};

/// A picture to draw with. It lives in memory and needs no GL context: it is uploaded when it is drawn after a change.
/// In data: the name of a PNG or SVG file.
class Texture {
public:
    explicit Texture(Picture picture, Sampling sampling = Sampling::Clamped)
        : picture(std::move(picture)), sampling(sampling) {}
    Texture(int width, int height, Color fill = Color::Clear()) : picture(width, height, fill) {}

    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& path) {
        return std::make_shared<Texture>(Picture::Load(path), Sampling::Tiled);
    }

    int Width() const { return picture.Width(); }
    int Height() const { return picture.Height(); }
    Sampling MySampling() const { return sampling; }
    const Revision& MyRevision() const { return revision; }

    const Picture& Content() const { return picture; }
    /// The picture, to be changed or replaced before the next drawing.
    Picture& Edit() {
        revision = {};
        return picture;
    }

private:
    Picture picture;
    Sampling sampling = Sampling::Clamped;
    Revision revision;
};

} // namespace Engine
