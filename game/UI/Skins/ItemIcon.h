#pragma once

#include "framework/Skin/SkinData.h"
#include "framework/Skin/SkinTable.h"
#include "framework/ui/Parts/ButtonParts.h"

/// A button on a page of the viewer, with a frame while it is selected.
class BaseItemIcon : public Velmora::ButtonParts {
public:
    using TapCallback = std::function<void(BaseItemIcon&)>;

    static void Describe(Engine::Fields<BaseItemIcon>& fields) {
        fields.Include<ButtonParts>().Add("frame", &BaseItemIcon::frame);
    }

    bool IsUnlocked() const { return isUnlocked; }
    virtual int MyId() const { return 0; }

    void Prepare(bool isUnlock, TapCallback onTapCallback);
    /// Calls back even while it is locked.
    void OnClick() override;
    virtual void OnSelect() { frame->SetEnabled(true); }
    virtual void OnRelease();
    virtual void UpdateUnlockState(bool /*isUnlock*/) {}
    virtual void OnUnlock() { isUnlocked = true; }
    virtual void HideContent() {}
    virtual void ShowContent() {}

protected:
    bool isUnlocked = false;

private:
    Engine::Ref<Engine::Image> frame;
    TapCallback onTapAction;
};

/// The icon of a skin, with a lock until the skin is owned.
class ItemIcon : public BaseItemIcon {
public:
    static void Describe(Engine::Fields<ItemIcon>& fields);

    SkinGroup MySkinGroup() const { return skinGroup; }
    const SkinInfo& MySkinInfo() const { return *skinInfo; }
    int MyId() const override { return skinInfo->id; }

    /// `info` is in one of the skin tables.
    virtual void Prepare(bool isUnlock, TapCallback onTapCallback, SkinGroup group, const SkinInfo& info);
    void UpdateUnlockState(bool isUnlock) override;
    void OnUnlock() override { SetUnlocked(true); }
    virtual void ShowObj() {}

private:
    void SetUnlocked(bool unlocked);

    Engine::Ref<Engine::Image> lockBackground;
    Engine::Ref<Engine::Image> lockImage;

    SkinGroup skinGroup = SkinGroup::Character;
    const SkinInfo* skinInfo = nullptr;
};
