#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Objects.h"

#include <unordered_map>

namespace Engine::Gl {

/// A blurred shadow looks the same with far fewer triangles.
enum class Fidelity { Full, Shadow };

/// The context's copies of textures and meshes, each made when it is first drawn.
class Uploads {
public:
    /// The copy has its colours multiplied by its alpha, so that edges blend without fringes.
    void Bind(const Texture& texture);
    /// Binds a vertex array that feeds the shader inputs 0 to 3, and returns how many indices it has.
    int Bind(const Mesh::Part& part, Fidelity fidelity);

    /// Frees the copies of what has changed or is gone.
    void DropStale();

private:
    struct TextureCopy {
        std::weak_ptr<const void> original;
        Name texture{Kind::Texture};
    };

    struct MeshCopy {
        std::weak_ptr<const void> original;
        Name layout{Kind::VertexArray};
        Name vertices{Kind::Buffer};
        Name indices{Kind::Buffer};
        int indexCount = 0;
    };

    std::unordered_map<const void*, TextureCopy> textures;
    std::unordered_map<const void*, MeshCopy> meshes;
    std::unordered_map<const void*, MeshCopy> shadowMeshes;
};

} // namespace Engine::Gl
