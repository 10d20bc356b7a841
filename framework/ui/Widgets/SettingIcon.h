#pragma once

#include "framework/ui/Parts/ButtonParts.h"

namespace Velmora {

/// The settings gear. It unfolds its buttons into a column, or opens a window when it has one.
/// Data binds a button to its action "OnClick".
class SettingIcon : public ImageParts {
public:
    static void Describe(Engine::Fields<SettingIcon>& fields);

    void OnCreate() override;
    void OnActivate() override;
    /// Unfolds.
    void Show() override;
    /// Folds.
    void Hide() override;

    void OnClick() { ChangeMode(); }
    void ChangeMode();

private:
    using Buttons = std::vector<Engine::Ref<ButtonParts>>;

    void Unfold(const Buttons& buttons, float firstY, float spacing);
    void Fold(const Buttons& buttons);
    void OpenWindow();
    void CloseWindow();

    Engine::Ref<Engine::SceneObject> iconListParent;
    Engine::Ref<Engine::SceneObject> languageParent; ///< Optional.
    Engine::Ref<ImageParts> window;                  ///< Optional.
    Buttons iconList;
    Buttons iconList2; ///< The language buttons.
    bool isShown = false;
};

} // namespace Velmora
