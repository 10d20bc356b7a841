#pragma once

namespace Zandrix::InputUtility {

/// Whether a touch began in this frame, and not on a UI element.
bool GetTouchDown();
bool GetBackButtonDown();
bool GetBackButtonUp();

/// Makes sure that UI elements get their events. A dispatcher made here turns a press into a drag after that many
/// pixels; one that exists already is left as it is.
void CreateEventSystem(int pixelDragThreshold);

} // namespace Zandrix::InputUtility
