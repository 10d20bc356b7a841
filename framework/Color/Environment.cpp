/*
 * Loads the game's shared look, checks on loading that both colour schemas are there, and picks a
 * font by language or a customer's colour by index.
 */
#include "framework/Color/Environment.h"

namespace Velmora {

void Environment::Describe(Engine::Fields<Environment>& fields) {
    fields.Add("baseFont", &Environment::baseFont)
        .Add("chinaFont", &Environment::chinaFont)
        .Add("japaneseFont", &Environment::japaneseFont)
        .Add("colorSchema", &Environment::colorSchema)
        .Add("colorSchemaOfBonus", &Environment::colorSchemaOfBonus)
        .Add("customerBackgroundColors", &Environment::customerBackgroundColors)
        .Add("levelGaugeColor", &Environment::levelGaugeColor)
        .Add("levelGaugeTextColor", &Environment::levelGaugeTextColor);
}

void Environment::OnLoaded(const Engine::Reader& reader) const {
    // The accessors dereference both schemas without a check, so a missing one has to fail here.
    if (!colorSchema || !colorSchemaOfBonus) {
        reader.Fail("needs both \"colorSchema\" and \"colorSchemaOfBonus\"");
    }
}

const Engine::Asset<Engine::Font>& Environment::GetFont(LangLocalizer::Language lang) const {
    switch (lang) {
    case LangLocalizer::Language::Japanese:
        return japaneseFont;
    case LangLocalizer::Language::ChineseSimplified:
        return chinaFont;
    // Any language without a font of its own uses the base font.
    default:
        return baseFont;
    }
}

Engine::Color Environment::GetCustomerColor(int index) const {
    // The 1 avoids a division by zero, leaving `at` to throw on an empty list. With three colours,
    // index 4 gives the second.
    const int count = std::max(1, static_cast<int>(customerBackgroundColors.size()));
    return customerBackgroundColors.at(index % count);
}

} // namespace Velmora
