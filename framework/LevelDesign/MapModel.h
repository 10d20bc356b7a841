#pragma once

#include "engine/render/Renderer.h"
#include "framework/LevelDesign/MapObject.h"

namespace Velmora {

/// The model that is the child of a map object: the renderers below it, and perhaps a collider.
class MapModel : public Engine::Component {
public:
    static void Describe(Engine::Fields<MapModel>& fields) { fields.Add("ModelSize", &MapModel::modelSize); }

    const std::vector<Engine::Ref<Engine::Renderer>>& MyRendererList() const { return rendererList; }
    Engine::Ref<Engine::Collider> MyCollider() const { return collider; }
    Engine::Ref<MapObject> MapObj() const { return mapObj; }
    Engine::Vec3 ModelSize() const { return modelSize; }

    void OnCreate() override;

    /// Switches the renderers and the collider together.
    void UpdateState(bool show);
    void Show() { UpdateState(true); }
    void Hide() { UpdateState(false); }
    void UpdateScale(Engine::Vec3 scale) { Owner().SetLocalScale(scale); }
    void UpdateTriggerState(bool isTrigger);
    void UpdateCollisionEnable(bool enabled);
    /// Of the first renderer, and of no other that shares its material.
    void UpdateMaterialTexture(Engine::Asset<Engine::Texture> texture);

private:
    std::vector<Engine::Ref<Engine::Renderer>> rendererList;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<MapObject> mapObj;
    Engine::Vec3 modelSize{1};
};

} // namespace Velmora
