/*
 * Keeps one entry per panel type and routes show, hide and switch requests to the panel in it.
 * OnCreate takes the panels below first and `anotherPanels` second, so a listed panel replaces one
 * of the same type from below. Prepare fills gaps and leaves filled entries alone. Requests look
 * their panel up through GetPanel, which treats an empty entry as a missing one.
 */
#include "framework/ui/Panels/PanelSwitcher.h"

#include <algorithm>

namespace Velmora {

void PanelSwitcher::Describe(Engine::Fields<PanelSwitcher>& fields) {
    fields.Add("anotherPanels", &PanelSwitcher::anotherPanels);
}

void PanelSwitcher::OnCreate() {
    SingletonComponent::OnCreate();
    for (const auto& panel : PanelsBelow()) {
        // Panels from `anotherPanels` do not get this: their objects keep the state they have.
        panel->Owner().SetActive(true);
        EntryOf(panel->MyPanelType()) = panel;
    }
    for (const auto& panel : anotherPanels) {
        EntryOf(panel->MyPanelType()) = panel;
    }
}

void PanelSwitcher::Prepare() {
    auto panels = PanelsBelow();
    panels.insert(panels.end(), anotherPanels.begin(), anotherPanels.end());
    for (const auto& panel : panels) {
        // EntryOf adds an empty entry for an unknown type, so new types and emptied entries are
        // both filled here. The first panel of a type wins, while in OnCreate the last one does.
        if (auto& entry = EntryOf(panel->MyPanelType()); !entry) {
            entry = panel;
        }
    }
}

Engine::Ref<BasePanel> PanelSwitcher::GetPanel(PanelType type) const {
    for (const auto& [panelType, panel] : panelDict) {
        if (panelType == type && panel) {
            return panel;
        }
    }
    Engine::Log::Error("error. panel switcher hasn't {} panel.", Engine::EnumName(type));
    return {};
}

void PanelSwitcher::ShowEvent(PanelType type) {
    if (const auto panel = GetPanel(type); panel && !panel->IsActive()) {
        panel->Activate();
    }
}

void PanelSwitcher::HideEvent(PanelType type) {
    if (const auto panel = GetPanel(type); panel && panel->IsActive()) {
        panel->Deactivate();
    }
}

void PanelSwitcher::SwitchEvent(PanelType toEventType) {
    if (!HasPanel(toEventType)) {
        return;
    }
    // A panel that is being hidden may show, hide or register others. Each is hidden once, when it is found shown.
    auto waiting = panelDict;
    // The search starts over after each Deactivate, because that call can change which panels are
    // shown. The copy loses one entry per pass, so the loop ends.
    const auto isShown = [](const auto& entry) { return entry.second && entry.second->IsActive(); };
    for (auto next = std::ranges::find_if(waiting, isShown); next != waiting.end();
         next = std::ranges::find_if(waiting, isShown)) {
        // Copied out first, since the erase invalidates `next`.
        const Engine::Ref<BasePanel> panel = next->second;
        waiting.erase(next);
        panel->Deactivate();
    }
    ShowEvent(toEventType);
}

void PanelSwitcher::AddParts(PanelType type, GuiParts& part) {
    if (const auto panel = GetPanel(type)) {
        panel->AddParts(part);
    }
}

std::vector<Engine::Ref<BasePanel>> PanelSwitcher::PanelsBelow() const {
    auto panels = GetComponentsBelow<BasePanel>(Engine::Search::All);
    // Stable, so panels of one type keep the order in which they were found, and that order
    // decides which of them is registered.
    std::ranges::stable_sort(panels, {}, [](const auto& panel) { return panel->MyPanelType(); });
    return panels;
}

Engine::Ref<BasePanel>& PanelSwitcher::EntryOf(PanelType type) {
    const auto found = std::ranges::find(panelDict, type, [](const auto& entry) { return entry.first; });
    // The reference points into `panelDict` and is good only until another entry is added.
    return found != panelDict.end() ? found->second : panelDict.emplace_back(type, nullptr).second;
}

} // namespace Velmora
