/*
 * Renders a camera's view in one pass over a queue gathered afresh for each drawing. Instances are
 * sorted into batches, and their matrices and colours go into one array that is streamed to the
 * GPU before anything is drawn. The solid batches serve twice, first for the shadow map and then
 * for the lit picture; see-through instances and quads follow, merged into one sorted list.
 * Batches point into the queue and index the instance array, so they hold only until the next
 * gathering.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/core/App.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <tuple>

namespace Engine::Gl {
namespace {

/// Of the default light, from the camera's own rotation.
constexpr Vec3 OverTheShoulder{26, 18, 0};
/// How far a highlight leans from the light toward the viewer. A true half would wash out flat faces.
constexpr float HighlightLean = 0.25f;
// The shader's inputs 0 to 3 belong to the mesh; an instance's three matrix rows and its colour
// take 4 to 7.
constexpr unsigned FirstInstanceInput = 4;
/// Measured on the heaviest stages with eight threads: from 5,000 to 12,000 do alike, and far better than one part.
constexpr int TrianglesInAPart = 10'000;

/// Instances that agree in this can be drawn in one go.
auto Likeness(const RenderQueue::Instance& instance) {
    return std::tuple(instance.part, instance.material, instance.isMirrored, instance.castsShadow);
}

} // namespace

ScenePass::ScenePass(Uploads& uploads, FlatPass& flat, bool handsOverInParts)
    : uploads(uploads), flat(flat), handsOverInParts(handsOverInParts),
      plain(Shaders::MeshVertex, Shaders::LitFragment),
      textured(Shaders::MeshVertex, Shaders::LitFragment, "#define TEXTURED") {}

void ScenePass::Draw(const Camera& camera, Target& target, glm::ivec2 size) {
    queue.Gather(camera);
    instanceData.clear();
    BatchSolids();
    BatchSeeThroughs();
    // Both batching steps append to the same array, so it can be streamed only after the second.
    Stream(instanceBuffer, std::as_bytes(std::span(instanceData)));
    flat.Load(queue.QuadVertices());

    const auto& lights = AppLocal<RenderWorld>().lights;
    // Only the first light in the map counts. With none, default lighting is used from a direction
    // that turns with the camera.
    const Light* light = lights.empty() ? nullptr : lights.begin()->second;
    const Lighting lighting = light ? static_cast<const Lighting&>(*light) : Lighting();
    const Quat lightRotation = light ? light->Owner().Rotation() : queue.ViewRotation() * FromEuler(OverTheShoulder);
    DrawShadows(lighting, lightRotation);

    target.Bind(size);
    const Color background = camera.Background().value_or(Color::Clear());
    // Multiplied by alpha like the shaders' output: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Uniforms stay with their program, so each is prepared once and `DrawLit` sets only what
    // differs by material.
    Prepare(plain, camera, lighting, lightRotation);
    Prepare(textured, camera, lighting, lightRotation);
    int handedOver = 0;
    for (const Batch& batch : solids) {
        handedOver += DrawLit(batch);
        // Checked between batches, so a batch is never split: three of 4,000 triangles are flushed
        // together at 12,000.
        if (handsOverInParts && handedOver >= TrianglesInAPart) {
            glFlush();
            handedOver = 0;
        }
    }

    // See-through surfaces are still hidden by solids in front of them, but must not hide one
    // another by depth.
    glDepthMask(GL_FALSE);
    const Mat4 toClip = camera.ViewProjection();
    for (const Batch& batch : seeThroughs) {
        if (batch.quads) {
            flat.Draw(*batch.quads, toClip);
        } else {
            BlendOver();
            DrawLit(batch);
        }
    }
}

// Puts like instances next to each other, wherever they stood in the queue, so that each group
// becomes one batch. Depth testing makes this reordering harmless for solids.
void ScenePass::BatchSolids() {
    // Groups are kept in the order in which they were met, so that the picture does not depend on addresses.
    std::map<decltype(Likeness({})), std::size_t> groupOf;
    std::vector<std::vector<const Instance*>> groups;
    for (const Instance& instance : queue.Instances()) {
        if (!instance.isSeeThrough) {
            // A new likeness gets the next free index and a known one keeps its own: A, B, A gives
            // 0, 1, 0. The resize then adds a group only for a new one.
            const std::size_t group = groupOf.try_emplace(Likeness(instance), groups.size()).first->second;
            groups.resize(groupOf.size());
            groups[group].push_back(&instance);
        }
    }
    // Nearer groups go first, so that the depth test can reject more of what lies behind. A
    // group's distance is that of its first instance.
    std::ranges::stable_sort(groups, {}, [](const auto& group) { return group.front()->distance; });

    solids.clear();
    for (const auto& group : groups) {
        for (const Instance* instance : group) {
            AddTo(solids, *instance);
        }
    }
}

void ScenePass::BatchSeeThroughs() {
    struct Item {
        std::pair<int, float> place;
        const Instance* instance;
        const RenderQueue::QuadRun* quads;
    };

    std::vector<Item> items;
    for (const Instance& instance : queue.Instances()) {
        if (instance.isSeeThrough) {
            items.push_back({{instance.order, -instance.distance}, &instance, nullptr});
        }
    }
    for (const RenderQueue::QuadRun& run : queue.QuadRuns()) {
        items.push_back({{run.order, -run.distance}, nullptr, &run});
    }
    // Lower orders come first and, within one, the farthest: (0, -10), (0, -5), (1, -20). On a
    // tie, instances precede quads, as they were added first.
    std::ranges::stable_sort(items, {}, &Item::place);

    seeThroughs.clear();
    for (const Item& item : items) {
        if (item.quads) {
            seeThroughs.push_back({.quads = item.quads});
        } else {
            AddTo(seeThroughs, *item.instance);
        }
    }
}

// Extends the last batch or starts a new one; it never looks further back, since that would change
// the drawing order. A batch's instances therefore lie side by side in the array. The test for
// quads must precede the comparison, as such a batch has no model.
void ScenePass::AddTo(std::vector<Batch>& batches, const Instance& instance) {
    if (batches.empty() || batches.back().quads || Likeness(*batches.back().model) != Likeness(instance)) {
        batches.push_back({.model = &instance, .first = static_cast<int>(instanceData.size())});
    }
    // After transposing, glm's columns are the matrix's rows. The fourth is dropped, being (0, 0,
    // 0, 1) for a matrix that only places things.
    const Mat4 rows = glm::transpose(instance.toWorld);
    instanceData.push_back({{rows[0], rows[1], rows[2]}, instance.color});
    ++batches.back().count;
}

void ScenePass::DrawShadows(const Lighting& lighting, Quat lightRotation) {
    const Mat4 toLight = glm::mat4_cast(glm::inverse(lightRotation));
    Extent casters;
    for (const Instance& instance : queue.Instances()) {
        if (instance.castsShadow && lighting.shadowStrength > 0) {
            casters.Add(instance.bounds.Transformed(toLight));
        }
    }
    shadows.Render(lightRotation, casters, lighting.shadowSoftness, [this] {
        for (const Batch& batch : solids) {
            // Casting is part of the likeness, so the model answers for its whole batch.
            if (batch.model->castsShadow) {
                DrawInstances(batch, Fidelity::Shadow);
            }
        }
    });
}

void ScenePass::Prepare(Program& program, const Camera& camera, const Lighting& lighting, Quat lightRotation) const {
    const Vec3 toLight = lightRotation * -Axis::Z;
    // One direction serves the whole picture, as if the viewer were infinitely far away.
    const Vec3 toViewer = -camera.Owner().Forward();
    program.Use();
    program.Set("toClip", camera.ViewProjection());
    program.Set("toLight", toLight);
    program.Set("toViewer", toViewer);
    program.Set("toHighlight", Normalized(toLight + toViewer * HighlightLean));
    program.Set("up", camera.Owner().Up());
    program.Set("lightColor", lighting.color);
    program.Set("sky", lighting.sky);
    program.Set("ground", lighting.ground);
    program.Set("shadowStrength", lighting.shadowStrength);
    shadows.Apply(program);
}

int ScenePass::DrawLit(const Batch& batch) {
    const Material& material = *batch.model->material;
    Program& program = material.texture ? textured : plain;
    program.Use();
    program.Set("gloss", material.gloss);
    program.Set("glow", material.glow);
    if (material.texture) {
        uploads.Bind(*material.texture);
    }
    return DrawInstances(batch, Fidelity::Full);
}

int ScenePass::DrawInstances(const Batch& batch, Fidelity fidelity) {
    const Instance& model = *batch.model;
    glEnable(GL_CULL_FACE);
    // Mirroring reverses the winding on screen, so the front must be swapped or culling would
    // remove the wrong side.
    glFrontFace(model.isMirrored ? GL_CCW : GL_CW);
    const int indexCount = uploads.Bind(*model.part, fidelity);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // OpenGL ES 3 has no first-instance argument for this draw, so the offset does its work: with
    // 64 bytes each, a batch that starts at 10 reads its rows from byte 640 and its colours from
    // 688.
    for (unsigned input = 0; input < sizeof(InstanceData) / sizeof(Vec4); ++input) {
        PointAttribute(FirstInstanceInput + input, 4, sizeof(InstanceData),
                       batch.first * sizeof(InstanceData) + input * sizeof(Vec4));
        glVertexAttribDivisor(FirstInstanceInput + input, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    // With 36 indices and 5 instances this is 60.
    return indexCount / 3 * batch.count;
}

} // namespace Engine::Gl
