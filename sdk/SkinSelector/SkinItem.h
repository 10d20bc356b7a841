#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sdk/SkinSelector/Skin.h"

namespace Zandrix::User::UI {

/// The selector's tile for one skin. Its object also has a `Button` and a `LongPressButton`.
class SkinItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<SkinItem>& fields);

    void SetSkin(const Skin& value) { skin = &value; }
    /// Shows the skin as it stands now.
    void Refresh();

private:
    Engine::Ref<Engine::Image> thumbnail;
    Engine::Ref<Engine::SceneObject> selectedMark;
    Engine::Ref<Engine::SceneObject> newMark;
    Engine::Color availableColor;
    Engine::Color unavailableColor = Engine::Color::Black();

    const Skin* skin = nullptr;
};

/// The selector's tab for one group of skins. Its object also has a `Button`.
class SkinGroupItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<SkinGroupItem>& fields);

    void SetGroup(const SkinGroup& value);
    void Refresh(const SkinGroup& current);

private:
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> background;
    Engine::Color selectedColor;
    Engine::Color unselectedColor;

    const SkinGroup* group = nullptr;
};

} // namespace Zandrix::User::UI
