#pragma once

#include <chrono>
#include <string>

namespace Platform {

enum class Os { Android = 0, Ios = 1, Other = 2 };

/// Development builds use dummy ads and report to fewer services.
enum class Flavour { Release = 0, Development = 1 };

enum class Orientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

/// What a host says about the device and about the app installed on it. Constant for a run.
struct DeviceInfo {
    Os os = Os::Android;
    int osLevel = 33; ///< The Android API level.
    std::string osText = "Android OS 13 / API-33";
    std::string model = "Desktop";
    Flavour flavour = Flavour::Release;
    bool isEditor = false;             ///< Inside development tools rather than on a device.
    std::string language = "en";       ///< ISO 639-1.
    std::string region = "US";         ///< ISO 3166-1.
    std::string timeZone = "Etc/UTC";  ///< IANA name.
    std::chrono::minutes utcOffset{0}; ///< Local time less UTC.
    std::string appId = "com.example.hoistaway";
    std::string appName = "Hoist Away";
    std::string appVersion = "1.0.0";
};

/// A rectangle of pixels, from the bottom left of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The surface that the game is shown on. May change between frames.
struct Screen {
    int width = 540;                    ///< Pixels.
    int height = 960;                   ///< Pixels.
    float dpi = 200;                    ///< 0 when unknown.
    PixelRect safeArea{0, 0, 540, 960}; ///< The part that no notch or system bar covers.
    Orientation orientation = Orientation::Portrait;
    int allowedOrientations = 1; ///< How many of the four screen orientations the app may turn to.
};

} // namespace Platform
