#pragma once

#include "framework/ui/Parts/ButtonParts.h"

namespace Velmora {

/// The vibration switch. Its face shows the state.
class VibrationIcon : public ButtonParts {
public:
    /// The same entry that the SDK's vibration manager keeps.
    static constexpr std::string_view key = "Vibration";

    static void Describe(Engine::Fields<VibrationIcon>& fields);

    void OnStart() override;
    void OnClick() override { ChangeMode(); }

    void ChangeMode();
    void UpdateState(bool isOn);

private:
    void Apply(bool isOn);

    Engine::Asset<Engine::Sprite> enableState;
    Engine::Asset<Engine::Sprite> disableState;
    Engine::Color activeColor;
    Engine::Color deactiveColor;
};

} // namespace Velmora
