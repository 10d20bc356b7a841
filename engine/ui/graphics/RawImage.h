#pragma once

#include "engine/core/data/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// A tinted part of a texture, such as the picture of a video.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const Asset<Texture>& MyTexture() const { return texture; }
    void SetTexture(Asset<Texture> value) { texture = std::move(value); }
    /// The part shown, in shares of the texture from its bottom left.
    Rect UVRect() const { return uvRect; }
    void SetUVRect(Rect value) { uvRect = value; }

    void Paint(Brush& brush) const override;

private:
    Asset<Texture> texture;
    Rect uvRect = WholeTexture;
};

} // namespace Engine
