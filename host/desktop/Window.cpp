/*
 * Opens the desktop window through SDL with an OpenGL ES 3 context, and converts between the
 * desktop's points, the window's pixels and the game's centred area. The members are built in the
 * order the header declares them, video subsystem, window, context, and are destroyed in reverse,
 * so each can rely on the one before it. Sizes are asked of SDL afresh on every call, so nothing
 * here has to be told of a resize.
 */
#include "host/desktop/Window.h"

#include "engine/render/Picture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Host {

namespace {

constexpr double StartAspect = 9.0 / 16;
constexpr double WidestAspect = 3.0 / 4;
/// Of the display's free height.
constexpr double StartHeightShare = 0.9;
constexpr int SmallestHeight = 384;

int WidthFor(int height, double aspect) {
    return static_cast<int>(height * aspect);
}

SDL_Window* OpenWindow(const std::string& title) {
    // SDL reads these attributes when it creates the window and its context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Zeroed so that a failed query leaves a height of 0, which the minimum below turns into 384.
    // With 1000 free, the window opens 900 high and 506 wide.
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = std::max(static_cast<int>(display.h * StartHeightShare), SmallestHeight);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            WidthFor(height, StartAspect), height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// At least 1 each way, so that `ToScreenPoint` can divide by the result.
Engine::Vec2 SizeOf(SDL_Window* window, void (*ask)(SDL_Window*, int*, int*)) {
    glm::ivec2 size{1};
    ask(window, &size.x, &size.y);
    return glm::max(size, 1);
}

} // namespace

// Hints are set before the subsystem starts because the choice of driver is made then. The first
// lets the click that focuses the window also reach the game.
Window::VideoSubsystem::VideoSubsystem() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back on drawing where nobody can see it. Wayland complains aloud when it is tried
    // outside a desktop.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title)
    : window(OpenWindow(title), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A failed window leaves the context null too, so this one check covers both.
    if (!context) {
        throw std::runtime_error(fmt::format("the graphics driver does not offer OpenGL ES 3 ({})", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window.get(), WidthFor(SmallestHeight, StartAspect), SmallestHeight);
    // Waits for the display only when the frame is on time, where the driver can.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
}

// For 1600 by 1000 the game gets 750 pixels, starting at x = 425. A window of 400 by 1000 is
// narrower than the limit and is filled whole, from x = 0.
Platform::PixelRect Window::GameAreaIn(int width, int height) {
    const int gameWidth = std::min(width, std::max(WidthFor(height, WidestAspect), 1));
    return {(width - gameWidth) / 2, 0, gameWidth, height};
}

Platform::PixelRect Window::GameArea() const {
    const glm::ivec2 pixels = SizeOf(window.get(), SDL_GL_GetDrawableSize);
    return GameAreaIn(pixels.x, pixels.y);
}

float Window::Dpi() const {
    float dpi = 0;
    // The last argument receives the vertical DPI; the diagonal and horizontal ones are not asked
    // for.
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, nullptr, &dpi) == 0 ? dpi : 0;
}

// Scales points to pixels, then moves the origin and flips y. In a window of 800 by 500 points and
// 1600 by 1000 pixels, (400, 100) becomes (800, 200) and then (375, 800). The result is not
// clamped: a point on the left bar has a negative x.
Engine::Vec2 Window::ToScreenPoint(Engine::Vec2 windowPoint) const {
    const Engine::Vec2 pixels = SizeOf(window.get(), SDL_GL_GetDrawableSize);
    const Engine::Vec2 point = windowPoint * pixels / SizeOf(window.get(), SDL_GetWindowSize);
    return {point.x - static_cast<float>(GameArea().x), pixels.y - point.y};
}

void Window::SetIcon(const std::filesystem::path& file) const {
    Engine::Picture icon = Engine::Picture::Load(file);
    // The surface borrows the picture's pixels instead of copying them, so `icon` has to outlive
    // it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 32,
                                           icon.Width() * static_cast<int>(sizeof(Engine::Pixel)),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::Present() const {
    SDL_GL_SwapWindow(window.get());
}

std::optional<int> Window::ShowAlert(const Platform::Alert& alert) const {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : alert.buttons) {
        // The id is the button's index, taken before the list grows, and is what `pressed`
        // reports. The label is only pointed to, which holds because `alert` outlives the box.
        buttons.push_back({0, static_cast<int>(buttons.size()), label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = window.get(),
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data(),
                                 .colorScheme = nullptr};
    int pressed = -1;
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed >= 0 ? std::optional(pressed) : std::nullopt;
}

} // namespace Host
