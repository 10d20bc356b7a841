#pragma once

#include "engine/ui/graphics/Image.h"
#include "sdk/SkinSelector/Skin.h"
#include "sdk/UI/Gauge.h"

namespace Zandrix::User::UI {

/// A closer look at one skin, and at how near the player is to having it.
class SkinSelectorDialog : public Engine::Component {
public:
    static void Describe(Engine::Fields<SkinSelectorDialog>& fields);

    void Show(const Skin& skin);
    void Hide() { Owner().SetActive(false); }

private:
    Engine::Ref<Engine::Image> thumbnail;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Zandrix::UI::Gauge> progressGauge; ///< Hidden for a skin that is free.
};

} // namespace Zandrix::User::UI
