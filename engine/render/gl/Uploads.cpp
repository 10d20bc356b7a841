/*
 * Copies textures and mesh parts to the graphics context when they are first bound, and only binds
 * the copy after that. A copy is stored under its revision's key together with a weak pointer, by
 * which DropStale can tell that the original is gone. Full meshes and their coarser versions for
 * shadows are kept in separate maps, so that one part can have both.
 */
#include "engine/render/gl/Uploads.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

// Adding 127 rounds to the nearest value instead of down. An alpha of 255 leaves a channel as it
// is, and 200 at an alpha of 128 becomes 100.
Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [alpha = pixel.a](int channel) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Geometry ForShadows(const Geometry& geometry) {
    // Small meshes get finer cells, since their objects may scale them up. Cells stay smaller than the blur of a
    // shadow (its softness is 0.16 by default), so what they take away does not show.
    constexpr float LargestCell = 0.1f;
    // A mesh 0.2 across gets cells of 0.05, while one 2 across would get 0.5 and is held to 0.1.
    constexpr float FewestCellsAcross = 4;
    const float across = glm::length(geometry.Bounds().Size());
    // A mesh of no size would give cells of size 0, so it is used as it is.
    return across > 0 ? geometry.Coarsened(std::min(LargestCell, across / FewestCellsAcross)) : geometry;
}

} // namespace

void Uploads::Bind(const Texture& texture) {
    // The entry, with its texture name, is made only if the key is new. It is bound either way,
    // since both the upload below and the caller's draw need it.
    const auto [entry, isNew] = textures.try_emplace(texture.MyRevision().Key());
    glBindTexture(GL_TEXTURE_2D, entry->second.texture);
    if (!isNew) {
        return;
    }
    entry->second.original = texture.MyRevision().Watch();
    std::vector<Pixel> pixels(texture.Content().Pixels().size());
    std::ranges::transform(texture.Content().Pixels(), pixels.begin(), Premultiplied);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // Only tiled textures get mipmaps. The others must set a minifying filter that does without,
    // because the default one expects mipmaps and the texture would count as incomplete. Clamping
    // keeps the opposite edge from showing at the border.
    if (texture.MySampling() == Sampling::Tiled) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

int Uploads::Bind(const Mesh::Part& part, Fidelity fidelity) {
    const auto [entry, isNew] = (fidelity == Fidelity::Full ? meshes : shadowMeshes).try_emplace(part.revision.Key());
    MeshCopy& copy = entry->second;
    // This has to come before the buffers are filled, since a vertex array records the index
    // buffer bound while it is current. A later call then needs this one bind to get everything
    // back.
    glBindVertexArray(copy.layout);
    if (!isNew) {
        return copy.indexCount;
    }
    // The coarser geometry is a temporary, which this reference keeps alive until the buffers are
    // filled.
    const Geometry& geometry = fidelity == Fidelity::Full ? part.geometry : ForShadows(part.geometry);
    copy.original = part.revision.Watch();
    copy.indexCount = static_cast<int>(geometry.indices.size());
    const auto fill = [](GLenum target, GLuint buffer, std::span<const std::byte> data) {
        glBindBuffer(target, buffer);
        glBufferData(target, std::ssize(data), data.data(), GL_STATIC_DRAW);
    };
    fill(GL_ARRAY_BUFFER, copy.vertices, std::as_bytes(std::span(geometry.vertices)));
    fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::as_bytes(std::span(geometry.indices)));
    PointAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    PointAttribute(1, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    PointAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    PointAttribute(3, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    return copy.indexCount;
}

// The maps are searched by key alone, so a dead entry must be gone before a new revision can come
// up with the same key; otherwise Bind would hand out the old copy.
void Uploads::DropStale() {
    const auto isStale = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(textures, isStale);
    std::erase_if(meshes, isStale);
    std::erase_if(shadowMeshes, isStale);
}

} // namespace Engine::Gl
