#pragma once

namespace Zandrix::InputUtility {

/// Whether a touch began in this frame, and not on a UI element.
bool GetTouchDown();
bool GetBackButtonDown();
bool GetBackButtonUp();

/// Makes sure that UI elements get their events, with a press turning into a drag after that many pixels.
void CreateEventSystem(int pixelDragThreshold);

} // namespace Zandrix::InputUtility
