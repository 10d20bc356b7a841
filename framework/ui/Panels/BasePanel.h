#pragma once

#include "engine/core/scene/Component.h"

enum class PanelType {
    Title = 0,
    Game = 1,
    Continue = 2,
    LevelClear = 3,
    SkinViewer = 4,
    ChestRoom = 5,
    BoxRoom = 6,
    NewSkin = 7,
};

namespace Velmora {

class GuiParts;

/// A screen that the panel switcher can show and hide. A subclass keeps `IsActive` up to date.
class BasePanel : public Engine::Component {
public:
    static void Describe(Engine::Fields<BasePanel>& fields) { fields.Add("panelType", &BasePanel::panelType); }

    PanelType MyPanelType() const { return panelType; }
    /// Whether the panel is shown. Its object stays active either way.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void AddParts(GuiParts& /*part*/) {}

protected:
    PanelType panelType = PanelType::Title;

private:
    bool isActive = false;
};

} // namespace Velmora
