#pragma once

#include "game/UI/Skins/ItemIcon.h"

class ReplicaChara;

/// A skin's icon in which the character dances.
class ThreeDObjIcon : public ItemIcon {
public:
    static void Describe(Engine::Fields<ThreeDObjIcon>& fields) {
        fields.Include<ItemIcon>().Add("modelParent", &ThreeDObjIcon::modelParent);
    }

    void Prepare(bool isUnlock, TapCallback onTapCallback, SkinGroup group, const SkinInfo& info) override;
    /// Starts a dance afresh; a locked character sometimes looks caught instead.
    void UpdateUnlockState(bool isUnlock) override;
    void OnUnlock() override;

    void ShowObj() override;
    /// Shows a silhouette.
    void HideObj();

    // These move the model behind the UI's plane, and in front of it.
    void HideContent() override { MoveToSide(1); }
    void ShowContent() override { MoveToSide(-1); }

private:
    ReplicaChara& Replica();
    void MoveToSide(float sign);

    Engine::Ref<Engine::SceneObject> modelParent;
    Engine::Ref<ReplicaChara> myRepica;
};
