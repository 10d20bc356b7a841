/*
 * Chooses the game's language and looks up texts in it. A language stored by the user goes before
 * the device's; the choice is read once, when the shared state is first used, and afterwards
 * changes only through `SetLangByUser`, which tells the listeners.
 */
#include "framework/Common/LangLocalizer.h"

#include "engine/core/App.h"
#include "engine/core/Preferences.h"
#include "sdk/UI/LocalizationManager.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <map>

namespace Velmora::LangLocalizer {

namespace {

struct LangSet {
    std::string_view In(Language language) const {
        switch (language) {
        case Language::Japanese:
            return Japanese;
        case Language::ChineseSimplified:
            return Chinese;
        default:
            return English;
        }
    }

    std::string_view English;
    std::string_view Japanese;
    std::string_view Chinese;
};

// Keys and texts are views, so entries must be string literals or something else that outlives the
// map.
const std::map<std::string_view, LangSet> langMap{
    {"roadmap.label", {"WELL DONE!", "新しい生地!", "干得漂亮！"}},
};

struct State {
    Language currentLanguage = GetLang();
    Engine::Event<> onChangedLang;
};

} // namespace

Language CurrentLanguage() {
    return Engine::AppLocal<State>().currentLanguage;
}

Language GetLang() {
    // The stored number is cast unchecked; one that matches no language gets English texts from
    // `LangSet::In`.
    return HasUserSetting() ? static_cast<Language>(Engine::Preferences::Instance().GetInt(LangSettingByUserKey))
                            : GetDeviceLang();
}

Language GetDeviceLang() {
    using Sdk = Zandrix::UI::LocalizationManager;
    const std::string language = Sdk::GetDeviceLanguage();
    if (language == Sdk::LanguageIdOfJapanese) {
        return Language::Japanese;
    }
    if (language == Sdk::LanguageIdOfZhHans) {
        return Language::ChineseSimplified;
    }
    // Every other device language falls back to English.
    return Language::English;
}

bool HasUserSetting() {
    return Engine::Preferences::Instance().Has(LangSettingByUserKey);
}

void SetLangByUser(Language langSetting) {
    // Picking the language already in use stores nothing, so without an earlier choice the game
    // goes on following the device.
    if (langSetting == CurrentLanguage()) {
        return;
    }
    // Stored first because `GetLang` reads it back, and raised last so that listeners already see
    // the new language.
    Engine::Preferences::Instance().SetInt(LangSettingByUserKey, static_cast<int>(langSetting));
    Engine::AppLocal<State>().currentLanguage = GetLang();
    OnChangedLang().Raise();
}

Engine::Event<>& OnChangedLang() {
    return Engine::AppLocal<State>().onChangedLang;
}

Engine::Subscription AddActiveChangeListener(const Callback& action) {
    const Engine::Subscription subscription = OnChangedLang().Subscribe(action);
    // Runs once right away, so the caller needs no separate first update.
    action();
    return subscription;
}

std::string Loc(std::string_view id, const std::vector<std::string>& param) {
    const auto word = langMap.find(id);
    if (word == langMap.end()) {
        // An unknown id is returned as its own text, which makes a missing entry visible on
        // screen.
        return std::string(id);
    }
    const std::string_view text = word->second.In(CurrentLanguage());
    // Without parameters the text skips formatting, so braces in it stay as they are.
    if (param.empty()) {
        return std::string(text);
    }
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : param) {
        arguments.push_back(value);
    }
    // Fills placeholders in order: "{} of {}" with "2" and "5" gives "2 of 5". Too few values make
    // it throw.
    return fmt::vformat(text, arguments);
}

} // namespace Velmora::LangLocalizer
