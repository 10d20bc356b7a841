#pragma once

#include "engine/core/scene/Component.h"
#include "engine/render/Material.h"

namespace Engine {

class RenderQueue;

/// The base of whatever cameras see. It is drawn while it is active and enabled.
///
/// Materials are shared and never change: a setter gives this renderer a changed copy, and leaves all others alone.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    virtual int MaterialCount() const { return std::max(1, static_cast<int>(materials.size())); }
    /// Never null.
    const Asset<Material>& MaterialAt(int slot = 0) const;
    void SetMaterial(Asset<Material> value, int slot = 0);
    void SetMaterialColor(Color value, int slot = 0);
    void SetMaterialTexture(Asset<Texture> value, int slot = 0);
    void SetMaterialGloss(float value, int slot = 0);

    /// Multiplies every material's colour.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    /// Of see-through things, a greater order is drawn later; within one order, the nearer is.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool CastsShadows() const { return castsShadows; }
    void SetCastsShadows(bool value) { castsShadows = value; }

    /// Adds what one camera is to draw. Called only in frames that are drawn; it must not change the scene.
    virtual void Submit(RenderQueue& queue) = 0;

    void OnJoinWorld() override;
    void OnLeaveWorld() override;

protected:
    /// What a slot shows when it was given no material.
    virtual const Asset<Material>& DefaultMaterial(int /*slot*/) const { return Material::Default(); }

private:
    template <class Value>
    void ChangeMaterial(int slot, Value Material::*member, Value value);

    Asset<Material> material;               ///< For slot 0; wins over the list.
    std::vector<Asset<Material>> materials; ///< By slot.
    Color tint;
    int sortingOrder = 0;
    bool castsShadows = true;
};

} // namespace Engine
