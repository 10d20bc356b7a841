/*
 * Looks up the game's words in a table that the constructor fills. GetText finds the entry by id
 * through GetWord, and the entry then picks the language. The results are views of string
 * literals, so they stay valid for the whole run.
 */
#include "game/Common/Language/LanguageTranslater.h"

std::string_view LanguageTranslater::WordSet::GetWord(Language language) const {
    // Languages other than the two tested fall through to English.
    return language == Language::ChineseSimplified ? Chinese : language == Language::Japanese ? Japanese : English;
}

// Each entry lists English, Chinese and Japanese in the order in which WordSet declares its
// fields; swapped words would still compile and show up in the wrong language.
LanguageTranslater::LanguageTranslater()
    : wordLibrary{
          {WordId::Level, {"LEVEL ", "LEVEL ", "LEVEL "}},
          {WordId::BonusLevel, {"BONUS LEVEL", "奖励关卡", "BONUS LEVEL"}},
          {WordId::Help, {"HELP!", "救命！", "助けて！"}},
          {WordId::Skip, {"SKIP", "跳过", "スキップ"}},
          {WordId::LevelFailed, {"LEVEL FAILED…", "失败…", "失敗…"}},
          {WordId::Retry, {"Retry", "重试", "もう一度"}},
          {WordId::LevelCompleted, {"LEVEL\nCOMPLETED!", "通关！", "レベル\nコンプリート!"}},
          {WordId::Get, {"GET!", "获取!", "ゲット!"}},
          {WordId::NoThanks, {"No Thanks", "不用了", "結構です"}},
          {WordId::NewCharactor, {"NEW CHARACTER!", "新角色！", "新キャラクター!"}},
          {WordId::TapToNext, {"Tap To Next", "轻按继续", "タップして次へ"}},
          {WordId::UnlockRandom, {"UNLOCK RANDOM", "随机解锁", "ゲット"}},
          {WordId::Get2, {"GET", "获取", "ゲット"}},
      } {}

const LanguageTranslater::WordSet* LanguageTranslater::GetWord(WordId id) const {
    const auto found = wordLibrary.find(id);
    // The pointer leads into the map itself, so it holds as long as the entry stays there.
    return found == wordLibrary.end() ? nullptr : &found->second;
}

std::string_view LanguageTranslater::GetText(WordId id, Language language) const {
    const WordSet* words = GetWord(id);
    return words ? words->GetWord(language) : std::string_view{};
}
