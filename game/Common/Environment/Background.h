#pragma once

#include "engine/render/Renderer.h"
#include "framework/Color/ColorInfo.h"

/// The box in which a stage stands: side walls, back wall and ground.
class Background : public Engine::Component {
public:
    static void Describe(Engine::Fields<Background>& fields);

    // Each also brings back an erased ground.
    /// In the scheme of that level or group.
    void UpdateColor(int id);
    /// In the scheme of the level counter.
    void UpdateColor();
    void UpdateColorOfBonus();

    /// Takes away the second piece of the ground.
    void EraseGround() { ErasableGround().SetActive(false); }

private:
    using Renderers = std::vector<Engine::Ref<Engine::Renderer>>;

    void Paint(const Velmora::ColorInfo& colors);
    Engine::SceneObject& ErasableGround() const { return groundList.at(1)->Owner(); }

    Renderers sideList;
    Renderers backList;
    Renderers groundList;
};
