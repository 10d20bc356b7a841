/*
 * Fills in a level gauge at each activation: the two level numbers, an empty bar and the
 * environment's colours. Progress is then shown by scaling the bar block along x, while the two
 * number blocks keep their size. Colour changes go to all three blocks alike, so that they read as
 * one piece.
 */
#include "framework/ui/Widgets/LevelGauge.h"

#include "framework/Color/EnvironmentManager.h"
#include "framework/Common/LevelManager.h"

namespace Velmora {

namespace {

constexpr Engine::Color Shade{0.3f, 0.3f, 0.3f, 0};

} // namespace

void LevelGauge::Describe(Engine::Fields<LevelGauge>& fields) {
    fields.Include<ImageParts>()
        .Add("gaugeBlock", &LevelGauge::gaugeBlock)
        .Add("currentLevelBlock", &LevelGauge::currentLevelBlock)
        .Add("nextLevelBlock", &LevelGauge::nextLevelBlock);
}

void LevelGauge::OnActivate() {
    ImageParts::OnActivate();
    Init();
}

void LevelGauge::Init() {
    const LevelManager& levels = LevelManager::Instance();
    currentLevelBlock->UpdateText(std::to_string(levels.ShownCurrentLevel()));
    nextLevelBlock->UpdateText(std::to_string(levels.NextLevel() + 1));
    gaugeBlock->ChangeScale({0, 1, 1});
    UpdateColor();
}

void LevelGauge::UpdateColor() {
    const auto& environment = EnvironmentManager::Instance().MyEnvironment();
    // With no environment the blocks simply keep their present colours.
    if (!environment) {
        return;
    }
    ChangeGaugeColor(environment->LevelGaugeColor());
    // Shade has an alpha of 0, so the shadow is darker but just as opaque: (0.8, 0.6, 0.5, 1)
    // gives (0.5, 0.3, 0.2, 1).
    ChangeShadowColor(environment->LevelGaugeColor() - Shade);
    currentLevelBlock->ChangeTextColor(environment->LevelGaugeTextColor());
    nextLevelBlock->ChangeTextColor(environment->LevelGaugeTextColor());
}

void LevelGauge::ChangeGaugeColor(Engine::Color newColor) {
    for (const auto& block : {gaugeBlock, currentLevelBlock, nextLevelBlock}) {
        block->ChangeColor(newColor);
    }
}

void LevelGauge::ChangeShadowColor(Engine::Color newColor) {
    for (const auto& block : {gaugeBlock, currentLevelBlock, nextLevelBlock}) {
        block->ChangeShadowColor(newColor);
    }
}

void LevelGauge::UpdateProgressBar(float idealRate, float duration) {
    const float rate = Engine::Clamp01(idealRate);
    // No tween is started when the bar already stands at the clamped rate; a request for 1.4 on a
    // full bar does nothing.
    if (gaugeBlock->LocalScale().x != rate) {
        gaugeBlock->ChangeScale({rate, 1, 1}, duration);
    }
}

} // namespace Velmora
