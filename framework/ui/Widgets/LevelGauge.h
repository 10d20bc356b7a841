#pragma once

#include "framework/ui/Widgets/GaugeBlock.h"

namespace Velmora {

/// A bar between the numbers of this level and the next.
class LevelGauge : public ImageParts {
public:
    static void Describe(Engine::Fields<LevelGauge>& fields);

    void OnActivate() override;

    /// Shows the level counter, with the bar empty.
    void Init();
    /// Takes the environment's gauge colours.
    void UpdateColor();
    void ChangeGaugeColor(Engine::Color newColor);
    void ChangeShadowColor(Engine::Color newColor);
    /// Of the bar alone.
    void UpdateGaugeColor(Engine::Color idealColor) { gaugeBlock->ChangeColor(idealColor); }
    void UpdateProgressBar(float idealRate, float duration);

private:
    Engine::Ref<GaugeBlock> gaugeBlock; ///< The bar; its x scale is the progress.
    Engine::Ref<GaugeBlock> currentLevelBlock;
    Engine::Ref<GaugeBlock> nextLevelBlock;
};

} // namespace Velmora
