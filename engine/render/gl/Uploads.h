#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Objects.h"

#include <unordered_map>

namespace Engine::Gl {

/// The context's copies of textures and meshes, each made when it is first drawn.
class Uploads {
public:
    /// The copy has its colours multiplied by its alpha, so that edges blend without fringes.
    void Bind(const Texture& texture);
    /// Binds a vertex array that feeds the shader inputs 0 to 3.
    void Bind(const Mesh::Part& part);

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
    };

    std::unordered_map<const void*, TextureCopy> textures;
    std::unordered_map<const void*, MeshCopy> meshes;
};

} // namespace Engine::Gl
