/*
 * Describes the screen in pixels and inches: its format, its safe area and the device model it
 * matches. Most answers start from the current size of the screen, read anew on each call, so they
 * follow a rotation. The table of models serves the simulation of safe areas and the comparison
 * with known notched phones.
 */
#include "sdk/Common/ScreenUtility.h"

#include "engine/core/App.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace Zandrix::ScreenUtility {

using Engine::Rect;
using Engine::Vec2;

namespace {

constexpr int LeastTabletPixels = 800;

/// `notch` and `bar` are the pixels lost at the top and the bottom when upright; on its side, a phone loses the notch
/// at both ends and a thinner bar.
constexpr Model Device(int size, std::string_view name, float inch, Vec2 pixels, float notch, float bar) {
    // The thinner bar of a notched phone: 102 gives 63, and 68 gives 42. Without a notch the bar
    // keeps its height, 40 for the tablets.
    const float sideBar = notch > 0 ? bar * 21 / 34 : bar;
    // Each area is a corner and a size. The 1125 x 2436 phone gets {0, 102} with {1125, 2202}
    // upright, and {132, 63} with {2172, 1062} on its side.
    return {size,
            name,
            inch,
            pixels,
            {{0, bar}, {pixels.x, pixels.y - notch - bar}},
            {{notch, sideBar}, {pixels.y - 2 * notch, pixels.x - sideBar}}};
}

// The undefined model must stay first, because FindModel() falls back on the front entry.
constexpr std::array Models{
    Device(Model::UndefinedSize, "Undefined", 0, {0, 0}, 0, 0),
    Device(1000, "Notched phone 5.8", 5.8f, {1125, 2436}, 132, 102),
    Device(1001, "Notched phone 6.1 (LCD)", 6.1f, {828, 1792}, 88, 68),
    Device(1002, "Notched phone 6.5", 6.5f, {1242, 2688}, 132, 102),
    Device(1003, "Notched phone 5.4", 5.4f, {1080, 2340}, 144, 102),
    Device(1004, "Notched phone 6.1", 6.1f, {1170, 2532}, 141, 102),
    Device(1005, "Notched phone 6.7", 6.7f, {1284, 2778}, 141, 102),
    Device(2000, "Tablet 11", 11, {1668, 2388}, 0, 40),
    Device(2001, "Tablet 12.9", 12.9f, {2048, 2732}, 0, 40),
};

Vec2 ScreenSize() {
    const Platform::Screen screen = Engine::CurrentDevice().CurrentScreen();
    return {screen.width, screen.height};
}

// Searches by whichever field is passed and takes the first exact match, so a resolution that is
// one pixel off gives the undefined model.
template <class Value>
const Model& FindModel(Value Model::*member, Value value) {
    const auto found = std::ranges::find(Models, value, member);
    return found != Models.end() ? *found : Models.front();
}

} // namespace

ScreenFormat GetScreenFormat() {
    const Vec2 size = ScreenSize();
    if (size.x == size.y) {
        return ScreenFormat::Square;
    }
    return size.x < size.y ? ScreenFormat::Portrait : ScreenFormat::Landscape;
}

bool IsPortrait() {
    return GetScreenFormat() == ScreenFormat::Portrait;
}

bool IsLandscape() {
    return GetScreenFormat() == ScreenFormat::Landscape;
}

bool IsSquare() {
    return GetScreenFormat() == ScreenFormat::Square;
}

Rect GetScreenArea() {
    return {Vec2{0}, ScreenSize()};
}

Rect GetSafeArea(bool simulates) {
    if (simulates && Engine::CurrentDevice().Info().isEditor && IsNotchedIphoneModel()) {
        return IsLandscape() ? GetModel().landscapeSafeAreaResolution : GetModel().portraitSafeAreaResolution;
    }
    const Platform::PixelRect area = Engine::CurrentDevice().CurrentScreen().safeArea;
    return {{area.x, area.y}, {area.width, area.height}};
}

Rect GetSafestArea(bool simulates) {
    const Rect safe = GetSafeArea(simulates);
    const Vec2 center = GetScreenArea().Center();
    // On each axis, the smaller distance from the centre to an edge counts for both sides. With
    // safe heights from 102 to 2304 on a screen of 2436, the distances are 1116 and 1086, so the
    // result runs from 132 to 2304. The lower limit of 0 keeps the size from going negative when
    // the centre lies outside the safe area.
    const Vec2 reach = glm::max(glm::min(center - safe.min, safe.Max() - center), 0.f);
    return {center - reach, reach * 2.f};
}

float GetDisplayInchSize() {
    const float dpi = Engine::CurrentDevice().CurrentScreen().dpi;
    // A dpi of 0 or less is replaced by 1 to avoid dividing by it; the result is then the diagonal
    // in pixels.
    return glm::length(ScreenSize()) / (dpi > 0 ? dpi : 1);
}

bool IsTablet(float threshold) {
    const Vec2 size = ScreenSize();
    return std::max(size.x, size.y) >= LeastTabletPixels && Engine::CurrentDevice().Info().os != Platform::Os::Other &&
           GetDisplayInchSize() >= threshold;
}

std::span<const Model> GetModels() {
    return Models;
}

std::vector<Model> GetNotchedIosModels() {
    std::vector<Model> notched;
    std::ranges::copy_if(Models, std::back_inserter(notched), &Model::IsNotchedIphone);
    return notched;
}

const Model& GetModel(int size) {
    return FindModel(&Model::size, size);
}

const Model& GetModel() {
    const Vec2 size = ScreenSize();
    // The table holds upright sizes, so the shorter side goes first: a screen of 2436 x 1125 is
    // looked up as {1125, 2436}.
    return FindModel(&Model::resolution, Vec2{std::min(size.x, size.y), std::max(size.x, size.y)});
}

bool IsNotchedIphoneModel() {
    return GetModel().IsNotchedIphone();
}

bool IsHigherIPhoneXResolution() {
    // Only the longer sides are compared, against 2436: 2532 passes, while the notched models with
    // 1792 and 2340 do not.
    return IsNotchedIphoneModel() && GetModel().resolution.y > GetModel(Model::FirstNotchedPhone).resolution.y;
}

} // namespace Zandrix::ScreenUtility
