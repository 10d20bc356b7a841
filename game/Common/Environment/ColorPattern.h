#pragma once

#include "engine/render/Renderer.h"

/// Gives a piece of a stage one of the materials of the colour scheme.
class ColorPattern : public Engine::Component {
public:
    static void Describe(Engine::Fields<ColorPattern>& fields) {
        fields.Add("target", &ColorPattern::target).Add("colorId", &ColorPattern::colorId);
    }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Renderer> target;
    int colorId = 0; ///< As for `Velmora::ColorInfo::GetMaterial`.
};

/// Colours a wall that a stage adds to the box.
class AdditionalWall : public Engine::Component {
private:
    void OnCreate() override;
};
