#pragma once

#include "framework/ui/Panels/BasePanel.h"

#include <vector>

namespace Engine {
class Image;
} // namespace Engine

namespace Velmora {

/// A screen that activates and deactivates together the UI parts that were active below it at its creation.
class UIPanel : public BasePanel {
public:
    void OnCreate() override;
    /// Every panel starts hidden: a switch made before this hook has run is undone by it.
    void OnStart() override;

    void Activate() override;
    void Deactivate() override;
    void AddParts(GuiParts& part) override;

    // Ask the panel switcher to do it.
    void Show();
    void Hide();
    void Switch();

protected:
    std::vector<Engine::Ref<GuiParts>> partsList;
    Engine::Ref<Engine::Image> background; ///< The image on the panel's own object, if any.
};

} // namespace Velmora
