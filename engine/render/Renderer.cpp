/*
 * Resolves which material each slot shows, and keeps the renderer in the app's render world
 * between joining and leaving. The setters of a single property read the resolved material, change
 * a copy and store it as the slot's own.
 */
#include "engine/render/Renderer.h"

#include "engine/core/App.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::material)
        .Add("materials", &Renderer::materials)
        .Add("tint", &Renderer::tint)
        .Add("sortingOrder", &Renderer::sortingOrder)
        .Add("castsShadows", &Renderer::castsShadows);
}

const Asset<Material>& Renderer::MaterialAt(int slot) const {
    if (slot == 0 && material) {
        return material;
    }
    const bool isListed = slot >= 0 && slot < std::ssize(materials) && materials[slot];
    return isListed ? materials[slot] : DefaultMaterial(slot);
}

void Renderer::SetMaterial(Asset<Material> value, int slot) {
    // The single material wins over the list, so it has to go for the new value to show.
    if (slot == 0) {
        material.reset();
    }
    if (slot >= std::ssize(materials)) {
        // Setting slot 2 of an empty list makes three entries, and the null ones before it count
        // as unset.
        materials.resize(slot + 1);
    }
    materials.at(slot) = std::move(value);
}

template <class Value>
void Renderer::ChangeMaterial(int slot, Value Material::*member, Value value) {
    Material changed = *MaterialAt(slot);
    changed.*member = std::move(value);
    SetMaterial(std::make_shared<Material>(std::move(changed)), slot);
}

void Renderer::SetMaterialColor(Color value, int slot) {
    ChangeMaterial(slot, &Material::color, value);
}

void Renderer::SetMaterialTexture(Asset<Texture> value, int slot) {
    ChangeMaterial(slot, &Material::texture, std::move(value));
}

void Renderer::SetMaterialGloss(float value, int slot) {
    ChangeMaterial(slot, &Material::gloss, value);
}

void Renderer::OnJoinWorld() {
    AppLocal<RenderWorld>().renderers.emplace(InstanceId(), this);
}

void Renderer::OnLeaveWorld() {
    AppLocal<RenderWorld>().renderers.erase(InstanceId());
}

} // namespace Engine
