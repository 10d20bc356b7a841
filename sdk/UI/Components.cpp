/*
 * Makes the SDK's UI component types known to the class registry that the caller passes in, in
 * three groups: general widgets, layout and dialogs.
 */
#include "sdk/UI/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "sdk/UI/AppIconImage.h"
#include "sdk/UI/Dialogs/TopDialogs.h"
#include "sdk/UI/Gauge.h"
#include "sdk/UI/Layout/GridLayoutGroups.h"
#include "sdk/UI/Layout/RectLayoutContainer.h"
#include "sdk/UI/Layout/RectScaler.h"
#include "sdk/UI/Layout/SafeAreaBounds.h"
#include "sdk/UI/Layout/SafeAreaViewer.h"
#include "sdk/UI/LongPressButton.h"
#include "sdk/UI/Panel.h"
#include "sdk/UI/RotationPanel.h"
#include "sdk/UI/ScrollInertiaSnap.h"

namespace Zandrix {

void RegisterUIComponents(Engine::ClassRegistry& registry) {
    using namespace UI;

    // `RegexHypertext` has no include of its own here; like `FadingGroup` and `RateStar`, it comes
    // in through TopDialogs.h.
    registry.Add<AppIconImage, Gauge, LongPressButton, Panel, RegexHypertext, RotationPanel, ScrollInertiaSnap>();
    registry.Add<AutoExpandGridLayoutGroup, RectLayoutContainer, RectScaler, ResizedGridLayoutGroup, SafeAreaBounds,
                 SafeAreaViewer>();
    registry.Add<FadingGroup, RateStar, TopDialogs>();
}

} // namespace Zandrix
