#pragma once

#include "framework/Common/LangLocalizer.h"
#include "game/Common/Singleton.h"

#include <map>
#include <string_view>

/// The game's own few words, in English, simplified Chinese and Japanese.
class LanguageTranslater : public Singleton<LanguageTranslater> {
public:
    using Language = Velmora::LangLocalizer::Language;

    enum class WordId {
        Level = 0,
        BonusLevel = 1,
        Help = 2,
        Skip = 3,
        LevelFailed = 4,
        Retry = 5,
        LevelCompleted = 6,
        Get = 7,
        NoThanks = 8,
        NewCharactor = 9,
        TapToNext = 10,
        UnlockRandom = 11,
        Get2 = 12,
    };

    struct WordSet {
        std::string_view GetWord(Language language) const;

        std::string_view English;
        std::string_view Chinese;
        std::string_view Japanese;
    };

    LanguageTranslater();

    /// The device's language when it is one of the three, else English.
    static Language GetLang() { return Velmora::LangLocalizer::GetDeviceLang(); }

    /// Null for an id with no entry.
    const WordSet* GetWord(WordId id) const;
    /// Empty for an id with no entry.
    std::string_view GetText(WordId id, Language language = GetLang()) const;

private:
    std::map<WordId, WordSet> wordLibrary;
};
