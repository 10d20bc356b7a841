#pragma once

#include "framework/Skin/SkinDataManager.h"

/// Decides which locked skin a full gauge offers next.
class RewardNewSkinSelector : public Engine::Component {
public:
    /// Null when every skin is owned.
    const SkinInfo* CurrentLockedSkin() const { return currentTarget; }
    SkinGroup CurrentSkinGroup() const { return currentSkinGroup; }
    bool HasLockedSkin() const { return currentTarget != nullptr; }

    void UpdateTaget();
    void ChangeTarget() { UpdateTaget(); }
    void Load() { UpdateTaget(); }
    /// Picks another when the offered skin has been won some other way.
    void OnUnlocked(const SkinInfo& newInfo, SkinGroup group);

private:
    void OnCreate() override { UpdateTaget(); }

    const SkinInfo* currentTarget = nullptr; ///< In one of the skin tables.
    SkinGroup currentSkinGroup = SkinGroup::SpecialCharacter;
};
