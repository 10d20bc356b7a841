/*
 * Turns a copy of a character's model into something that can stand in the UI and switch between
 * its normal look and a black silhouette. Make creates the copy and calls BecomeUIObj, which also
 * collects the renderers that the later look changes go through. BecomeShadow fills savedLook and
 * BecomeNormal empties it, so whether it is empty tells which look is on.
 */
#include "game/UI/Skins/ReplicaChara.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Texture.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/Parts/World.h"

using Engine::Color;
using Engine::Renderer;

namespace {

// The layer is set on each object separately, so the whole tree is walked, whatever its depth.
void SetLayerBelow(Engine::SceneObject& object, Engine::Layer layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) {
        SetLayerBelow(*child, layer);
    }
}

} // namespace

void ReplicaSkin::BecomeUIObj() {
    SetLayerBelow(Owner(), Engine::Layer::Named(Layers::UI));
    if (const auto body = GetComponent<Engine::RigidBody>()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
}

void ReplicaChara::Describe(Engine::Fields<ReplicaChara>& fields) {
    fields.Include<ReplicaSkin>()
        .Add("matCountType", &ReplicaChara::matCountType)
        .Add("matType", &ReplicaChara::matType);
}

Engine::Ref<ReplicaChara> ReplicaChara::Make(const Engine::Template<>& model, Engine::SceneObject& parent) {
    const auto replica = model.Instantiate({parent})->GetComponent<ReplicaChara>();
    replica->BecomeUIObj();
    return replica;
}

Engine::Asset<Engine::Texture> ReplicaChara::GetSolidTexture(Color idealColor) {
    return std::make_shared<Engine::Texture>(2, 2, idealColor);
}

CharactorModel& ReplicaChara::MyModel() const {
    return *GetComponent<CharactorModel>();
}

void ReplicaChara::BecomeUIObj() {
    ReplicaSkin::BecomeUIObj();
    MyModel().BeSmileFace(0.1f);
    // Without this list ForEachSlot visits nothing, and BecomeShadow would have no effect.
    rendererTransList = GetComponentsBelow<Renderer>(Engine::Search::All);
}

void ReplicaChara::BecomeShadow() {
    // A second call would save the silhouette as the look to come back to.
    if (!savedLook.empty()) {
        return;
    }
    ForEachSlot([this](Renderer& renderer, int slot) {
        // Saved before the slot is blackened, in the order that ForEachSlot visits; BecomeNormal
        // relies on the same order.
        savedLook.push_back(renderer.MaterialAt(slot));
        if (matType == MatType::Texture) {
            renderer.SetMaterialTexture(GetSolidTexture(Color::Black()), slot);
        } else {
            renderer.SetMaterialColor(Color::Black(), slot);
        }
        // Of the four combinations, only textured models with several materials keep their gloss.
        if (matType == MatType::Color || matCountType == MatCountType::Single) {
            renderer.SetMaterialGloss(0, slot);
        }
    });
}

void ReplicaChara::BecomeNormal() {
    const auto look = std::exchange(savedLook, {});
    if (look.empty()) {
        return;
    }
    std::size_t next = 0;
    ForEachSlot([&](Renderer& renderer, int slot) {
        // Renderers with 2 and 1 materials give three saved entries, read back as 0, 1 and 2. If
        // there are more slots now than were saved, the last entry serves for the rest.
        const Engine::Material& saved = *look[std::min(next++, look.size() - 1)];
        if (matType == MatType::Texture) {
            renderer.SetMaterialTexture(saved.texture, slot);
        } else {
            renderer.SetMaterialColor(saved.color, slot);
        }
    });
}

void ReplicaChara::ForEachSlot(const std::function<void(Renderer&, int)>& visit) const {
    for (const auto& renderer : rendererTransList) {
        // Single looks at slot 0 alone, even if the renderer has more materials.
        const int slots = matCountType == MatCountType::Multi ? renderer->MaterialCount() : 1;
        for (int slot = 0; slot < slots; ++slot) {
            visit(*renderer, slot);
        }
    }
}
