/*
 * Ties a map object's visibility to a sprite renderer, which creation looks up on the same object
 * and the other methods then use, so none of them may run before OnCreate.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/LevelDesign/MapObject.h"

namespace Velmora {

/// A map object that is the sprite on its object.
class SpriteMapObject : public MapObject {
public:
    Engine::Ref<Engine::SpriteRenderer> MySprite() const { return spriteRenderer; }

    void OnCreate() override {
        // Fetched before the base's step, so that a Hide made from there would already have its
        // renderer.
        spriteRenderer = GetComponent<Engine::SpriteRenderer>();
        MapObject::OnCreate();
    }
    void Show() override { spriteRenderer->SetEnabled(true); }
    void Hide() override { spriteRenderer->SetEnabled(false); }

    void UpdateState(bool show) { show ? Show() : Hide(); }
    void ChangeSprite(Engine::Asset<Engine::Sprite> sprite) { spriteRenderer->SetSprite(std::move(sprite)); }

private:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

} // namespace Velmora
