/*
 * Joins a shared mesh to the base renderer's materials and tint; the base asks DefaultMaterial
 * about slots left unset, and a gathering queue calls Submit.
 */
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh in its object's pose.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Asset<Mesh>& MyMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> value) { mesh = std::move(value); }

    int MaterialCount() const override;
    void Submit(RenderQueue& queue) override;

private:
    const Asset<Material>& DefaultMaterial(int slot) const override;

    Asset<Mesh> mesh;
};

} // namespace Engine
