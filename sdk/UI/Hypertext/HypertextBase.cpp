/*
 * Lets stretches of a text be coloured and tapped. OnClick stores spans; colouring and tapping
 * both ask the virtual Spans() afresh, so a subclass can add its own and both see them. Taps are
 * matched against boxes built from the glyph layout.
 */
#include "sdk/UI/Hypertext/HypertextBase.h"

#include <stdexcept>

namespace Zandrix::UI {

using namespace Engine;

void HypertextBase::OnClick(int startIndex, int length, Color color, Callback onClick) {
    if (!onClick) {
        throw std::invalid_argument("onClick");
    }
    if (startIndex < 0 || startIndex >= std::ssize(MyText())) {
        throw std::out_of_range("startIndex");
    }
    // Subtracting avoids a sum that might overflow: with 10 bytes and a start of 7, the length may
    // be at most 3.
    if (length < 1 || length > std::ssize(MyText()) - startIndex) {
        throw std::out_of_range("length");
    }
    spans.push_back({startIndex, length, color, std::move(onClick)});
}

std::vector<Rect> HypertextBase::BoundingBoxes(const Span& span) const {
    std::vector<Rect> boxes;
    int line = -1;
    for (const PlacedGlyph& glyph : Layout().glyphs) {
        if (span.Holds(glyph)) {
            // Starting from -1 makes the first glyph held open a box, so back() has one to
            // stretch; a change of line opens the next.
            if (std::exchange(line, glyph.line) != glyph.line) {
                boxes.push_back(glyph.cell);
            }
            boxes.back().size = glyph.cell.Max() - boxes.back().min;
        }
    }
    return boxes;
}

void HypertextBase::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vec2> point = MyRect().ScreenToLocal(event.pressPosition);
    if (!point) {
        return;
    }
    for (const Span& span : Spans()) {
        if (std::ranges::any_of(BoundingBoxes(span), [&point](const Rect& box) { return box.Contains(*point); })) {
            span.callback(MyText().substr(span.startIndex, span.length));
            return;
        }
    }
}

void HypertextBase::Recolor(std::vector<PlacedGlyph>& glyphs) const {
    const std::vector<Span> shown = Spans();
    for (PlacedGlyph& glyph : glyphs) {
        // The first match wins, as in OnPointerClick, so an overlap shows the colour of the span
        // that a tap runs.
        const auto span = std::ranges::find_if(shown, [&glyph](const Span& each) { return each.Holds(glyph); });
        if (span != shown.end()) {
            glyph.color = span->color;
        }
    }
}

} // namespace Zandrix::UI
