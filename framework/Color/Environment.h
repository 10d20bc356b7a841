#pragma once

#include "engine/render/text/Font.h"
#include "framework/Color/ColorSchema.h"
#include "framework/Common/LangLocalizer.h"

namespace Velmora {

/// The look of the game that belongs to no one stage: fonts, colour schemes and a few colours.
class Environment {
public:
    static void Describe(Engine::Fields<Environment>& fields);
    void OnLoaded(const Engine::Reader& reader) const;

    const Engine::Asset<Engine::Font>& BaseFont() const { return baseFont; }
    const Engine::Asset<Engine::Font>& ChinaFont() const { return chinaFont; }
    const Engine::Asset<Engine::Font>& JapaneseFont() const { return japaneseFont; }
    bool HasFont() const { return baseFont != nullptr; }
    const Engine::Asset<Engine::Font>& GetFont(LangLocalizer::Language lang) const;

    const ColorSchema& MyColorSchema() const { return *colorSchema; }
    /// Bonus stages take its first scheme.
    const ColorSchema& ColorSchemaOfBonus() const { return *colorSchemaOfBonus; }
    int ColorCount() const { return colorSchema->MaxSchemaCount(); }
    /// Starts over after the last. Throws when there are none.
    Engine::Color GetCustomerColor(int index) const;

    Engine::Color LevelGaugeColor() const { return levelGaugeColor; }
    void SetLevelGaugeColor(Engine::Color color) { levelGaugeColor = color; }
    Engine::Color LevelGaugeTextColor() const { return levelGaugeTextColor; }
    void SetLevelGaugeTextColor(Engine::Color color) { levelGaugeTextColor = color; }

private:
    Engine::Asset<Engine::Font> baseFont;
    Engine::Asset<Engine::Font> chinaFont;
    Engine::Asset<Engine::Font> japaneseFont;
    Engine::Asset<ColorSchema> colorSchema;
    Engine::Asset<ColorSchema> colorSchemaOfBonus;
    std::vector<Engine::Color> customerBackgroundColors;
    Engine::Color levelGaugeColor;
    Engine::Color levelGaugeTextColor;
};

} // namespace Velmora
