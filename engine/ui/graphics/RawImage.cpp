/*
 * Draws the chosen part of a texture stretched over the element's whole rectangle, leaving fading
 * and cutting to the brush.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/ui/graphics/Brush.h"

namespace Engine {

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Include<Graphic>().Add("texture", &RawImage::texture).Add("uvRect", &RawImage::uvRect);
}

void RawImage::Paint(Brush& brush) const {
    brush.Fill(texture.get(), MyRect().LocalRect(), uvRect, MyColor());
}

} // namespace Engine
