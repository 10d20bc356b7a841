/*
 * Looks up texts by key in a table of languages, with English behind the others. Loading reads
 * only the English column and that of `cachedLanguage` into the cache, and what was read stays
 * there. Get settles the language, has SwitchCachedLanguage load it when it differs from the last,
 * then searches that language and English in turn. The player's choice lives in the preferences
 * and is read again at each Get that names no language, so a change takes effect at the next
 * lookup.
 */
#include "sdk/UI/LocalizationManager.h"

#include "engine/core/Preferences.h"
#include "sdk/Storages/AssetLoader.h"

#include <algorithm>

namespace Zandrix::UI {

namespace {

constexpr std::string_view TableName = "texts/Pellucor_Localization";
constexpr std::string_view NoBreakSpace = "\u00a0";

} // namespace

void LocalizationManager::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    // LoadDefault picks its columns by `cachedLanguage`, so this has to be set first.
    cachedLanguage = GetLanguage();
    LoadDefault();
}

std::string LocalizationManager::GetLanguage() {
    for (const std::string& language : {GetSelectedLanguage(), GetDeviceLanguage()}) {
        if (!language.empty()) {
            return language;
        }
    }
    return std::string(LanguageIdOfEnglish);
}

std::string LocalizationManager::GetDeviceLanguage() {
    const Platform::DeviceInfo& info = Engine::CurrentDevice().Info();
    if (!info.language.starts_with(LanguageIdOfZh)) {
        return info.language;
    }
    // The region decides the script: zh with TW makes zh_TW and so zh-Hant, while zh with CN gives
    // zh-Hans.
    const std::string locale = info.language + '_' + info.region;
    const auto isIn = [&locale](std::string_view region) { return locale.find(region) != locale.npos; };
    return std::string(isIn("HK") || isIn("TW") || isIn("MO") ? LanguageIdOfZhHant : LanguageIdOfZhHans);
}

std::string LocalizationManager::GetSelectedLanguage() {
    return Engine::Preferences::Instance().GetString(SelectedLanguagePreferenceKey);
}

void LocalizationManager::SetSelectedLanguage(std::string_view lang) {
    Engine::Preferences::Instance().SetString(SelectedLanguagePreferenceKey, lang);
    Engine::Preferences::Instance().Save();
}

void LocalizationManager::ResetSelectedLanguage() {
    Engine::Preferences::Instance().Delete(SelectedLanguagePreferenceKey);
}

std::string LocalizationManager::Get(std::string_view key, std::string_view lang) {
    const std::string language = lang.empty() ? GetLanguage() : std::string(lang);
    SwitchCachedLanguage(language);
    if (const std::string* text = Find(key, language)) {
        return ReplaceSpaceIfAsianLanguage(*text, language);
    }
    if (const std::string* text = Find(key, LanguageIdOfEnglish)) {
        return *text;
    }
    Engine::Log::Error("LocalizationManager: Values of Key [{}] must contain English(\"en\").", key);
    return {};
}

LocalizationManager::Texts LocalizationManager::GetValues(std::string_view key) {
    const std::string previous = cachedLanguage;
    Texts values;
    for (const std::string_view language :
         {LanguageIdOfEnglish, LanguageIdOfJapanese, LanguageIdOfGerman, LanguageIdOfFrench, LanguageIdOfSpanish,
          LanguageIdOfKorean, LanguageIdOfZhHans, LanguageIdOfZhHant}) {
        // Get falls back to English, so a language that lacks the key is listed with the English
        // text.
        if (std::string text = Get(key, language); !text.empty()) {
            values.emplace(language, std::move(text));
        }
    }
    // Assigned directly, since SwitchCachedLanguage refuses English and would then leave the last
    // language of the loop in place.
    cachedLanguage = previous;
    LoadDefault();
    return values;
}

bool LocalizationManager::SwitchCachedLanguage(std::string_view lang) {
    // English is loaded along with whatever language is cached, so it needs no switch.
    if (lang == cachedLanguage || lang == LanguageIdOfEnglish) {
        return false;
    }
    cachedLanguage = lang;
    LoadDefault();
    return true;
}

bool LocalizationManager::IsAsianLanguage(std::string_view lang) {
    return lang == LanguageIdOfJapanese || lang == LanguageIdOfKorean || lang.starts_with(LanguageIdOfZh);
}

std::string LocalizationManager::ReplaceSpaceIfAsianLanguage(std::string_view text, std::string_view lang) {
    const bool isAsian = IsAsianLanguage(lang.empty() ? GetLanguage() : std::string(lang));
    return isAsian ? StringExtensions::ReplaceToAsianSpace(text) : std::string(text);
}

void LocalizationManager::LoadDefault() {
    const std::optional<TableData> table = IOUtility::AssetLoader::LoadTsv(TableName);
    if (!table) {
        return;
    }
    // Row 0 names the languages and column 0 holds the keys, so both loops start at 1.
    for (int row = 1; row < table->RowCount(); ++row) {
        const TableData::Row& cells = (*table)[row];
        for (int column = 1; column < std::min(table->ColumnCount(), static_cast<int>(cells.size())); ++column) {
            const std::string& language = table->Cell(0, column);
            // An empty cell stays out of the cache, so that Find misses it and Get falls back to
            // English.
            if (!cells[column].empty() && (language == cachedLanguage || language == LanguageIdOfEnglish)) {
                cache[language][cells.front()] = cells[column];
            }
        }
    }
}

const std::string* LocalizationManager::Find(std::string_view key, std::string_view lang) const {
    const auto texts = cache.find(lang);
    if (texts == cache.end()) {
        return nullptr;
    }
    const auto text = texts->second.find(key);
    return text != texts->second.end() ? &text->second : nullptr;
}

std::string StringExtensions::ReplaceSpaceIfAsianLanguage(std::string_view text, std::string_view lang) {
    return LocalizationManager::ReplaceSpaceIfAsianLanguage(text, lang);
}

std::string StringExtensions::ReplaceToAsianSpace(std::string_view text) {
    std::string replaced;
    // Going byte by byte works for UTF-8, where the byte of a space never occurs inside a longer
    // character.
    for (const char character : text) {
        if (character == ' ') {
            replaced += NoBreakSpace;
        } else {
            replaced += character;
        }
    }
    return replaced;
}

} // namespace Zandrix::UI
