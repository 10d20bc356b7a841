#pragma once

#include "framework/ui/Parts/GuiParts.h"

/// A shine that sweeps across the part from left to right.
class KagayakiEffect : public Velmora::GuiParts {
public:
    static void Describe(Engine::Fields<KagayakiEffect>& fields);

    void ShowKagayaki(float duration) { ChangeKagayaki(duration, {}); }
    /// First fits the part to the filled share of a bar of that size.
    void ShowKagayaki(Vec2 barSize, float fillRate, float duration);
    /// Stops the sweep and puts the shine back at its start.
    void ResetPos();

    void ChangeKagayaki(float duration, const Engine::Curve& curve);
    /// One step of the sweep.
    void UpdateKagayaki(const Engine::Curve& curve, float currentRate);

private:
    void PlaceShine(float anchorX);

    Engine::Ref<Engine::RectTransform> kagayakiRectTrans; ///< The shine, a child.
    Engine::RoutineHandle kagayakiCor;
};
