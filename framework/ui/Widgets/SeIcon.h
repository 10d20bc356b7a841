#pragma once

#include "framework/ui/Parts/ButtonParts.h"

namespace Velmora {

/// The sound switch. Each activation brings the stored choice into force.
class SeIcon : public ButtonParts {
public:
    static constexpr std::string_view key = "SE";

    static void Describe(Engine::Fields<SeIcon>& fields);

    void OnActivate() override;
    void OnClick() override { ChangeMode(); }

    void ChangeMode();
    void UpdateState(bool isOn) { content->ChangeImage(isOn ? enableState : disableState); }

private:
    void Apply(bool isOn);

    Engine::Asset<Engine::Sprite> enableState;
    Engine::Asset<Engine::Sprite> disableState;
    Engine::Ref<ImageParts> content; ///< Shows the state.
    // So that both switches take the same data. This one does not change its colour.
    Engine::Color activeColor;
    Engine::Color deactiveColor;
};

} // namespace Velmora
