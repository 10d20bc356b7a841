#pragma once

/// The display as it was when first asked about. A dp is one pixel of a display with 160 to the inch.
namespace Zandrix::UI::DisplayMetricsUtil {

/// Added to a pixel count so that cutting off its fraction rounds it.
inline constexpr float Diff = 0.5f;

/// Pixels to a dp.
float Density();
int HeightPixel();
int WidthPixels();

float DpToPx(float dp);
float PxToDp(float px);

} // namespace Zandrix::UI::DisplayMetricsUtil
