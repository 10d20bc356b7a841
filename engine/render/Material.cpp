/*
 * Names a material's fields for data and keeps the one plain material.
 */
#include "engine/render/Material.h"

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color)
        .Add("texture", &Material::texture)
        .Add("gloss", &Material::gloss)
        .Add("glow", &Material::glow);
}

const Asset<Material>& Material::Default() {
    // Built on the first call and never destroyed before exit, so the returned reference stays
    // valid.
    static const Asset<Material> plain = std::make_shared<Material>();
    return plain;
}

} // namespace Engine
