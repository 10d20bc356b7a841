/*
 * Submits each part of the mesh with the material its slot resolves to: the renderer's own choice
 * first, then the part's, then the plain default.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"

namespace Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Include<Renderer>().Add("mesh", &MeshRenderer::mesh);
}

int MeshRenderer::MaterialCount() const {
    // Three parts and one listed material count as 3; without a mesh the base's count stands.
    return std::max(Renderer::MaterialCount(), mesh ? static_cast<int>(mesh->Parts().size()) : 0);
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!mesh) {
        return;
    }
    for (int slot = 0; slot < std::ssize(mesh->Parts()); ++slot) {
        queue.AddMesh(*mesh, slot, *MaterialAt(slot), Owner().LocalToWorld());
    }
}

const Asset<Material>& MeshRenderer::DefaultMaterial(int slot) const {
    const bool isInMesh = mesh && slot >= 0 && slot < std::ssize(mesh->Parts());
    return isInMesh ? mesh->Parts()[slot].material : Material::Default();
}

} // namespace Engine
