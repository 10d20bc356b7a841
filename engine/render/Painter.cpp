/*
 * Paints a frame by walking cameras and screen layers in order of depth over one output
 * framebuffer. A camera's scene goes to a target of its own, is resolved when multisampled, and is
 * then laid over the output by one large triangle; a layer fills a draw list that is drawn
 * straight on. The output is whichever framebuffer is bound when drawing starts, so window and
 * off-screen drawing share one path. Reading back relies on the off-screen target still being
 * bound.
 */
#include "engine/render/Painter.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr Color Bars{0.11f, 0.12f, 0.2f};
constexpr int Samples = 4;

bool IsSoftwareRenderer() {
    // The query gives null when no context is current. The constructor asks this first, so it
    // fails here before any GL object is made.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) {
        throw std::runtime_error("there is no OpenGL ES 3 context to draw with");
    }
    const std::string_view renderer = name;
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

glm::ivec2 ScreenSize() {
    const Platform::Screen screen = CurrentDevice().CurrentScreen();
    return {std::max(screen.width, 1), std::max(screen.height, 1)};
}

/// A camera or a screen layer.
struct Step {
    float depth = 0;
    const Camera* camera = nullptr;
    ScreenLayer* layer = nullptr;
};

std::vector<Step> StepsInOrder() {
    const auto& world = AppLocal<RenderWorld>();
    std::vector<Step> steps;
    for (const auto& [id, camera] : world.cameras) {
        steps.push_back({camera->Depth(), camera, nullptr});
    }
    for (const auto& [id, layer] : world.screenLayers) {
        steps.push_back({layer->Depth(), nullptr, layer});
    }
    // With cameras at depths 0 and 1 and a layer at 0, the order is camera, layer, camera. The
    // sort must be stable to keep cameras, pushed first, ahead of layers at the same depth.
    std::ranges::stable_sort(steps, {}, &Step::depth);
    return steps;
}

} // namespace

/// Each camera draws a picture of its own, which is smoothed as it is laid over the output. Screen layers go straight
/// to the output, so that text stays crisp.
class Painter::Passes {
public:
    Passes(Antialiasing antialiasing, bool isSoftware)
        : isMultisampled(antialiasing == Antialiasing::Multisample),
          cover(Gl::Shaders::CoverVertex, isMultisampled ? Gl::Shaders::CopyFragment : Gl::Shaders::EdgeFilterFragment),
          view({.hasDepth = true, .samples = isMultisampled ? Samples : 0}), scene(uploads, flat, isSoftware) {}

    /// Draws into the framebuffer that is bound.
    void Draw(glm::ivec2 corner, glm::ivec2 size) {
        GLint output = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
        glClearColor(Bars.r, Bars.g, Bars.b, 1);
        // Clearing ignores the viewport, so this also colours what lies outside the given corner
        // and size.
        glClear(GL_COLOR_BUFFER_BIT);
        const auto returnToOutput = [&] {
            glBindFramebuffer(GL_FRAMEBUFFER, output);
            glViewport(corner.x, corner.y, size.x, size.y);
        };
        for (const Step& step : StepsInOrder()) {
            if (step.camera) {
                // This refers to a target that the next camera draws over, so it has to be laid
                // down at once.
                const Gl::Target& picture = DrawView(*step.camera, size);
                returnToOutput();
                Cover(picture, size, step.camera->Background().value_or(Color::Clear()).a >= 1);
            } else {
                list.Clear();
                Guarded(step.layer, [&] { step.layer->Paint(list); });
                returnToOutput();
                flat.Draw(list, size);
            }
        }
        uploads.DropStale();
        // A software renderer starts filling in the picture now, while the caller goes on.
        glFlush();
    }

    void DrawOffScreen(glm::ivec2 size) {
        captured.Bind(size);
        Draw({0, 0}, size);
    }

    Picture ReadBack(glm::ivec2 size) {
        readBack.resize(static_cast<std::size_t>(size.x) * size.y);
        // Waits until the pixels are finished. Four-byte pixels fit GL's default row alignment at
        // any width.
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, readBack.data());
        return Picture::FromBottomUp(size.x, size.y, readBack);
    }

private:
    const Gl::Target& DrawView(const Camera& camera, glm::ivec2 size) {
        scene.Draw(camera, view, size);
        if (!isMultisampled) {
            return view;
        }
        // A multisampled picture cannot be read as a plain texture, so its samples are first
        // merged into one that can.
        view.ResolveInto(resolved);
        return resolved;
    }

    void Cover(const Gl::Target& picture, glm::ivec2 size, bool isOpaque) {
        // A background with full alpha replaces what is there; otherwise the earlier steps must
        // show through, so the picture is blended.
        isOpaque ? glDisable(GL_BLEND) : Gl::BlendOver();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        cover.Use();
        cover.Set("texel", 1.f / Vec2(size));
        picture.BindAsTexture();
        glBindVertexArray(noInputs);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    // Members are built in the order they are declared: cover and view depend on this flag, flat
    // on uploads, and scene on uploads and flat.
    bool isMultisampled;
    Gl::Program cover;
    Gl::Target view;
    Gl::Target resolved{{}};
    Gl::Target captured{{}};
    Gl::Name noInputs{Gl::Kind::VertexArray};
    Gl::Uploads uploads;
    Gl::FlatPass flat{uploads};
    Gl::ScenePass scene;
    DrawList list;
    std::vector<Pixel> readBack; ///< Kept, so that a picture a frame costs no new memory for it.
};

Painter::Painter(std::optional<Antialiasing> antialiasing) {
    const bool isSoftware = IsSoftwareRenderer();
    const Antialiasing affordable = isSoftware ? Antialiasing::EdgeFilter : Antialiasing::Multisample;
    passes = std::make_unique<Passes>(antialiasing.value_or(affordable), isSoftware);
}

// Defined here, where Passes is complete, since the header only declares it.
Painter::~Painter() = default;

void Painter::Draw(int left, int bottom) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    passes->Draw({left, bottom}, ScreenSize());
}

Picture Painter::Capture() {
    DrawOffScreen();
    return ReadBack();
}

void Painter::DrawOffScreen() {
    passes->DrawOffScreen(ScreenSize());
}

Picture Painter::ReadBack() {
    // The screen size is asked for again, so it must not change between the two halves.
    return passes->ReadBack(ScreenSize());
}

} // namespace Engine
