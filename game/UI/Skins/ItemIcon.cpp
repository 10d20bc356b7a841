/*
 * Keeps an icon's frame, scale and lock in step with its state and passes taps to the callback
 * given in Prepare. The icon decides nothing about a tap: its page does, and answers with OnSelect
 * or OnRelease.
 */
#include "game/UI/Skins/ItemIcon.h"

#include "game/UI/Skins/ResetPose.h"

void BaseItemIcon::Prepare(bool isUnlock, TapCallback onTapCallback) {
    onTapAction = std::move(onTapCallback);
    isUnlocked = isUnlock;
    frame->SetEnabled(false);
}

void BaseItemIcon::OnClick() {
    ChangeScale(Vec3{1.1f}, Vec3{1}, 0.2f);
    // An empty std::function throws when called, so Prepare must have supplied a callback.
    onTapAction(*this);
}

void BaseItemIcon::OnRelease() {
    frame->SetEnabled(false);
    ChangeScale(Vec3{1});
}

void ItemIcon::Describe(Engine::Fields<ItemIcon>& fields) {
    fields.Include<BaseItemIcon>()
        .Add("lockBackground", &ItemIcon::lockBackground)
        .Add("lockImage", &ItemIcon::lockImage);
}

void ItemIcon::Prepare(bool isUnlock, TapCallback onTapCallback, SkinGroup group, const SkinInfo& info) {
    BaseItemIcon::Prepare(isUnlock, std::move(onTapCallback));
    ResetPose(Owner());
    skinGroup = group;
    skinInfo = &info;
    // Called directly because the base has already set isUnlocked: UpdateUnlockState would see no
    // change and leave the lock images untouched.
    SetUnlocked(isUnlock);
}

void ItemIcon::UpdateUnlockState(bool isUnlock) {
    if (isUnlock != isUnlocked) {
        SetUnlocked(isUnlock);
    }
}

void ItemIcon::SetUnlocked(bool unlocked) {
    isUnlocked = unlocked;
    lockImage->SetEnabled(!unlocked);
    lockBackground->SetEnabled(!unlocked);
    if (unlocked) {
        ShowObj();
    }
}
