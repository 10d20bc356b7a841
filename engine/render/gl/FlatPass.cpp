/*
 * Draws blended triangles, plain or textured, as runs out of one vertex buffer that is filled
 * beforehand. A draw list is loaded and drawn in a single call. For quads in the world, `Load`
 * comes first and each run is then drawn by itself; drawing a list in between would replace their
 * vertices.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine::Gl {

void BlendOver() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

FlatPass::FlatPass(Uploads& uploads)
    : uploads(uploads), plain(Shaders::FlatVertex, Shaders::FlatFragment),
      textured(Shaders::FlatVertex, Shaders::FlatFragment, "#define TEXTURED") {}

void FlatPass::Draw(const DrawList& list, glm::ivec2 size) {
    LoadVertices(list.Vertices());
    // Batches cover one another in list order alone. The overload for quad runs leaves the depth
    // test as its caller set it.
    glDisable(GL_DEPTH_TEST);
    BlendOver();
    const Mat4 toClip = glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y));
    for (const DrawList::Batch& batch : list.Batches()) {
        DrawTriangles(batch.texture, toClip, batch.first, batch.count);
    }
}

void FlatPass::Load(std::span<const RenderQueue::QuadVertex> quadVertices) {
    LoadVertices(quadVertices);
}

void FlatPass::Draw(const RenderQueue::QuadRun& run, const Mat4& toClip) {
    BlendOver();
    DrawTriangles(run.texture, toClip, run.first, run.count);
}

template <class Vertex>
void FlatPass::LoadVertices(std::span<const Vertex> source) {
    glBindVertexArray(layout);
    Stream(vertices, std::as_bytes(source));
    // The length comes from the vertex type; if it is 2, GL fills in the shader's z as 0.
    PointAttribute(0, decltype(Vertex::position)::length(), sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPass::DrawTriangles(const Texture* texture, const Mat4& toClip, int first, int count) {
    Program& program = texture ? textured : plain;
    program.Use();
    program.Set("toClip", toClip);
    if (texture) {
        uploads.Bind(*texture);
    }
    // A mirrored sprite winds the other way, and culling would drop it.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, first, count);
}

} // namespace Engine::Gl
