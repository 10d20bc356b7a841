/*
 * Converts between dp and pixels with a screen reading kept from first use.
 */
#include "sdk/UI/DisplayMetricsUtil.h"

#include "engine/core/App.h"

namespace Zandrix::UI::DisplayMetricsUtil {

namespace {

constexpr float BaseDpi = 160;

struct Metrics {
    Platform::Screen screen = Engine::CurrentDevice().CurrentScreen();
};

const Platform::Screen& FirstScreen() {
    return Engine::AppLocal<Metrics>().screen;
}

} // namespace

float Density() {
    return FirstScreen().dpi > 0 ? FirstScreen().dpi / BaseDpi : 1;
}

int HeightPixel() {
    return FirstScreen().height;
}

int WidthPixels() {
    return FirstScreen().width;
}

float DpToPx(float dp) {
    // At 320 dpi, 10 dp give 2 * 10 + 0.5 = 20.5, which cuts to 20 pixels; PxToDp(20.5) gives 10
    // again.
    return Density() * dp + Diff;
}

float PxToDp(float px) {
    return (px - Diff) / Density();
}

} // namespace Zandrix::UI::DisplayMetricsUtil
