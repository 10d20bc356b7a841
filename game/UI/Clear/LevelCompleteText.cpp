#include "game/UI/Clear/LevelCompleteText.h"

#include "framework/Common/LangLocalizer.h"

void LevelCompleteText::UpdateFont() {
    TextParts::UpdateFont();
    if (Velmora::LangLocalizer::CurrentLanguage() == Velmora::LangLocalizer::Language::Japanese) {
        MyText().SetLineSpacing(0.6f);
        UpdateTextSize(80);
    }
}
