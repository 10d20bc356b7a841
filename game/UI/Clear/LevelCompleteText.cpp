#include "game/UI/Clear/LevelCompleteText.h"

#include "framework/Common/LangLocalizer.h"

namespace {

constexpr int JapaneseSize = 80;
/// The font's own: kana with their voicing marks stand taller than Latin capitals, and any tighter the marks of the
/// second line run into the first.
constexpr float JapaneseLineSpacing = 1;

} // namespace

void LevelCompleteText::UpdateFont() {
    TextParts::UpdateFont();
    if (Velmora::LangLocalizer::CurrentLanguage() == Velmora::LangLocalizer::Language::Japanese) {
        MyText().SetLineSpacing(JapaneseLineSpacing);
        UpdateTextSize(JapaneseSize);
    }
}
