#pragma once

#include "framework/Common/SingletonComponent.h"
#include "framework/ui/Panels/BasePanel.h"

#include <utility>
#include <vector>

namespace Velmora {

/// The screens of the game by type: the panels below it, and those listed in `anotherPanels`.
/// Asking for a type that it lacks logs an error and changes nothing.
class PanelSwitcher : public SingletonComponent<PanelSwitcher> {
public:
    static void Describe(Engine::Fields<PanelSwitcher>& fields);

    void OnCreate() override;
    /// Registers the panels of the types that are still missing.
    void Prepare();

    bool HasPanel(PanelType type) const { return static_cast<bool>(GetPanel(type)); }
    Engine::Ref<BasePanel> GetPanel(PanelType type) const;
    /// Throws `std::bad_cast` when the panel is no `T`.
    template <class T>
    Engine::Ref<T> GetPanel(PanelType type) const {
        const Engine::Ref<BasePanel> panel = GetPanel(type);
        return panel ? Engine::Ref<T>(dynamic_cast<T&>(*panel)) : Engine::Ref<T>{};
    }

    void ShowEvent(PanelType type);
    void HideEvent(PanelType type);
    /// Hides every panel that is shown, the target too, then shows the target.
    void SwitchEvent(PanelType toEventType);
    void AddParts(PanelType type, GuiParts& part);

private:
    std::vector<Engine::Ref<BasePanel>> PanelsBelow() const;
    Engine::Ref<BasePanel>& EntryOf(PanelType type);

    std::vector<std::pair<PanelType, Engine::Ref<BasePanel>>> panelDict; ///< In order of registration.
    std::vector<Engine::Ref<BasePanel>> anotherPanels;
};

} // namespace Velmora
