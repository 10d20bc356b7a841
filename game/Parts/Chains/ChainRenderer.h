#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Draws the `Chain` on its object: a mesh from each link to the next, every other one turned on its edge.
class ChainRenderer : public Engine::Renderer {
public:
    static void Describe(Engine::Fields<ChainRenderer>& fields);

    void Submit(Engine::RenderQueue& queue) override;

private:
    const Engine::Asset<Engine::Material>& DefaultMaterial(int slot) const override;
    void AddLink(Engine::RenderQueue& queue, Engine::Vec3 from, Engine::Vec3 to, bool isOnEdge) const;

    Engine::Asset<Engine::Mesh> mesh; ///< Lies along Z, and spans one `Chain::Interval`.
};
