#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Uploads.h"

namespace Engine::Gl {

/// Lays what is drawn next over the picture by its alpha; colours come with their alpha multiplied in.
void BlendOver();

/// Draws unlit, see-through triangles: those of screen layers, and the quads in the world.
class FlatPass {
public:
    explicit FlatPass(Uploads& uploads);

    /// Into the current viewport, which is of that size.
    void Draw(const DrawList& list, glm::ivec2 size);

    /// Takes the vertices for the runs that follow.
    void Load(std::span<const RenderQueue::QuadVertex> quadVertices);
    void Draw(const RenderQueue::QuadRun& run, const Mat4& toClip);

private:
    template <class Vertex>
    void LoadVertices(std::span<const Vertex> source);
    void DrawTriangles(const Texture* texture, const Mat4& toClip, int first, int count);

    Uploads& uploads;
    Program plain;
    Program textured;
    Name layout{Kind::VertexArray};
    Name vertices{Kind::Buffer};
};

} // namespace Engine::Gl
