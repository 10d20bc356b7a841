/*
 * Turns a panel's background and parts on or off together. Show, Hide and Switch do not do so
 * themselves: they ask the PanelSwitcher, which calls Activate or Deactivate on the panel
 * registered for this type.
 */
#include "framework/ui/Panels/UIPanel.h"

#include "engine/ui/graphics/Image.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "framework/ui/Parts/GuiParts.h"

namespace Velmora {

void UIPanel::OnCreate() {
    background = GetComponent<Engine::Image>();
    partsList = GetComponentsBelow<GuiParts>();
}

void UIPanel::OnStart() {
    Deactivate();
}

// Both walk a copy of the list, since a part's hook may add parts.

void UIPanel::Activate() {
    if (background) {
        background->SetEnabled(true);
    }
    // Set before the parts are walked, so a part's hook that asks the panel already sees the new
    // state.
    SetIsActive(true);
    for (const auto& part : std::vector(partsList)) {
        if (part) {
            part->Activate();
        }
    }
}

void UIPanel::Deactivate() {
    if (background) {
        background->SetEnabled(false);
    }
    SetIsActive(false);
    for (const auto& part : std::vector(partsList)) {
        // Parts that are already off are passed over, so their OnDeactivate hook does not run a
        // second time.
        if (part && part->IsActive()) {
            part->Deactivate();
        }
    }
}

void UIPanel::AddParts(GuiParts& part) {
    // The part's own state is left alone here; it follows the panel from the next Activate or
    // Deactivate on.
    partsList.emplace_back(part);
    part.SetParent(Owner());
}

void UIPanel::Show() {
    PanelSwitcher::Instance().ShowEvent(panelType);
}

void UIPanel::Hide() {
    PanelSwitcher::Instance().HideEvent(panelType);
}

void UIPanel::Switch() {
    PanelSwitcher::Instance().SwitchEvent(panelType);
}

} // namespace Velmora
