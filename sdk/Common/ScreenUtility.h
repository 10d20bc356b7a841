#pragma once

#include "engine/core/math/Math.h"

#include <span>
#include <string_view>
#include <vector>

/// Areas are in pixels from the bottom left of the screen.
namespace Zandrix::ScreenUtility {

enum class ScreenFormat { Portrait = 0, Square = 1, Landscape = 2 };

/// A class of device whose safe area the development tools can simulate.
struct Model {
    static constexpr int UndefinedSize = -1;
    static constexpr int FirstNotchedPhone = 1000;
    static constexpr int FirstTablet = 2000;

    int size = UndefinedSize; ///< Its id.
    std::string_view name;
    float inch = 0;
    Engine::Vec2 resolution{0}; ///< Held upright.
    Engine::Rect portraitSafeAreaResolution;
    Engine::Rect landscapeSafeAreaResolution;

    bool IsNotchedIphone() const { return size >= FirstNotchedPhone && size < FirstTablet; }
    bool IsUndefined() const { return size == UndefinedSize; }
};

ScreenFormat GetScreenFormat();
bool IsPortrait();
bool IsLandscape();
bool IsSquare();

Engine::Rect GetScreenArea();
/// `simulates` counts only in the development tools, on a screen with the size of a notched model.
Engine::Rect GetSafeArea(bool simulates = false);
/// The largest part of the safe area that is centred on the screen.
Engine::Rect GetSafestArea(bool simulates = false);

/// The diagonal.
float GetDisplayInchSize();
/// `threshold` is the least diagonal, in inches.
bool IsTablet(float threshold);

std::span<const Model> GetModels();
std::vector<Model> GetNotchedIosModels();
// These two give the undefined model when none matches.
const Model& GetModel(int size);
/// By the size of the screen.
const Model& GetModel();
bool IsNotchedIphoneModel();
/// Whether the screen has the size of a notched model with more pixels than the first of them.
bool IsHigherIPhoneXResolution();

} // namespace Zandrix::ScreenUtility
