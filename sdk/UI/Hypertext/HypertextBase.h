#pragma once

#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/PointerEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace Zandrix::UI {

/// A text of which some stretches are coloured and can be tapped.
class HypertextBase : public Engine::Text, public Engine::IPointerClickHandler {
public:
    /// Takes the text of the span.
    using Callback = std::function<void(const std::string&)>;

    /// Counted in bytes of the UTF-8 text.
    struct Span {
        int startIndex = 0;
        int length = 0;
        Engine::Color color;
        Callback callback;

        bool Holds(const Engine::PlacedGlyph& glyph) const {
            return glyph.textIndex >= startIndex && glyph.textIndex < startIndex + length;
        }
    };

    /// Throws `std::out_of_range` for a span outside the text, and `std::invalid_argument` without a callback.
    void OnClick(int startIndex, int length, Engine::Color color, Callback onClick);
    virtual void RemoveListeners() { spans.clear(); }

    /// The spans of the text as it is now. Where they overlap, the first counts.
    virtual std::vector<Span> Spans() const { return spans; }
    /// One rectangle for each line on which the span shows, in the object's own space.
    std::vector<Engine::Rect> BoundingBoxes(const Span& span) const;

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void Recolor(std::vector<Engine::PlacedGlyph>& glyphs) const override;

    std::vector<Span> spans;
};

} // namespace Zandrix::UI
