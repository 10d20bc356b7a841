/*
 * Sizes a bar to a share of its parent along one axis, chosen by the bar's pivot.
 */
#include "sdk/UI/Gauge.h"

#include "sdk/UI/UIExtensions.h"

namespace Zandrix::UI {

using namespace Engine;

void Gauge::Describe(Fields<Gauge>& fields) {
    fields.Add("ratio", &Gauge::ratio).Add("bar", &Gauge::bar).Add("label", &Gauge::label);
}

void Gauge::SetRatio(float value) {
    using namespace UIExtensions;

    ratio = Clamp01(value);
    if (!bar) {
        return;
    }
    if (!parent) {
        parent = bar->ParentRect();
    }
    const HorizontalEdge across = GetHorizontalPivot(*bar);
    const VerticalEdge up = GetVerticalPivot(*bar);
    // The horizontal pivot is asked first, so a bar with its pivot in a corner grows in width.
    // With the pivot at no edge, the ratio is stored but the size stays.
    if (across == HorizontalEdge::Left || across == HorizontalEdge::Right) {
        bar->SetSize({ratio * GetWidth(*parent), GetHeight(*bar)});
    } else if (up == VerticalEdge::Top || up == VerticalEdge::Bottom) {
        bar->SetSize({GetWidth(*bar), ratio * GetHeight(*parent)});
    }
}

void Gauge::SetLabel(std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

} // namespace Zandrix::UI
