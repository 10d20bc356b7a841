/*
 * Holds what one run of the preview tool draws and how, with the defaults for whatever the command
 * line leaves out. Parse fills an Options once, and the code that sets up the studio and takes the
 * pictures is handed it by const reference.
 */
#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/Painter.h"

#include <span>
#include <string>
#include <vector>

namespace Preview {

// The defaults in brackets are typed by hand and have to be kept in step with the initial values
// in Options.
inline constexpr std::string_view Usage = R"(Usage: preview [options] NAME...
Draws templates, stages, scenes (scenes/...) and meshes (meshes/...) into one PNG file, side by side.
The game plays a stage (stages/...) as its only level, and the times count from its title screen.

  -o FILE           where to save it (preview.png)
  --size WxH        of each picture (540x960; 480x480 with --fit)
  --fit             fill the picture with the subject
  --zoom FACTOR     magnify
  --center X,Z      the point to look at
  --turn X,Y,Z      turn the subject by these Euler angles
  --stand DEGREES   stand a character (Y up, facing +Z) before the camera, turned by so much
  --run SECONDS,... take a picture at each of these times (0)
  --play STATE,...  start each state on the subject's animators that have it
  --cutout          leave out the wall, so that the background is transparent
  --game            start the whole game first, on to its title, and show its screens; NAME may then be left out
  --fast            smooth edges as on a machine with no graphics card
)";

struct Options {
    /// Throws `std::invalid_argument`.
    static Options Parse(std::span<char* const> arguments);

    std::vector<std::string> names;
    std::string output = "preview.png";
    glm::ivec2 size{540, 960};
    bool fits = false;
    float zoom = 1;
    // Its y is a Z in the world, as the camera looks down.
    std::optional<Engine::Vec2> center;
    std::optional<Engine::Quat> rotation;
    // In seconds. The app only steps forward, so a 1 after a 2 repeats the moment of the 2, and
    // even a time of 0 comes after one frame.
    std::vector<float> times{0};
    std::vector<std::string> states;
    bool cutsOut = false;
    bool startsGame = false;
    Engine::Antialiasing antialiasing = Engine::Antialiasing::Multisample;
};

} // namespace Preview
