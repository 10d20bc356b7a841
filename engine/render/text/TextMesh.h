#pragma once

#include "engine/core/data/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

#include <string>

namespace Engine {

/// A text in the world, unlit, in its object's X-Y plane and aligned to its origin. It reads from the -Z side.
class TextMesh : public Renderer {
public:
    static void Describe(Fields<TextMesh>& fields);

    const std::string& MyText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    void SetFont(Asset<Font> value) { font = std::move(value); }
    /// An em is `fontSize` / `pixelsPerUnit` world units high.
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    /// Its alpha fades the outline too.
    Color MyColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void Submit(RenderQueue& queue) override;

private:
    void SubmitGlyphs(RenderQueue& queue, const TextLayout& layout, float grownBy, Color ink) const;

    std::string text;
    Asset<Font> font;
    int fontSize = 48;
    float pixelsPerUnit = 100;
    Color color;
    Alignment alignment = Alignment::MiddleCenter;
    float lineSpacing = 1;
    float outlineWidth = 0; ///< In the units of `fontSize`.
    Color outlineColor = Color::Black();
};

} // namespace Engine
