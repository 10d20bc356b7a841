#pragma once

#include "sdk/Common/SettingsObject.h"

#include <map>
#include <string>
#include <string_view>

namespace Zandrix::UI {

/// The SDK's own texts, in the language that the player chose, else the device's, else English.
/// Wherever a language may be left empty, it means `GetLanguage()`.
class LocalizationManager : public SettingsObject<LocalizationManager> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view SelectedLanguagePreferenceKey = "LocalizationManager.SelectedLanguage";
    static constexpr std::string_view LanguageIdOfEnglish = "en";
    static constexpr std::string_view LanguageIdOfJapanese = "ja";
    static constexpr std::string_view LanguageIdOfGerman = "de";
    static constexpr std::string_view LanguageIdOfFrench = "fr";
    static constexpr std::string_view LanguageIdOfSpanish = "es";
    static constexpr std::string_view LanguageIdOfKorean = "ko";
    static constexpr std::string_view LanguageIdOfZh = "zh";
    static constexpr std::string_view LanguageIdOfZhHans = "zh-Hans";
    static constexpr std::string_view LanguageIdOfZhHant = "zh-Hant";

    void Init() override;

    static std::string GetLanguage();
    static std::string GetDeviceLanguage();
    /// Empty when the player has chosen none.
    static std::string GetSelectedLanguage();
    static void SetSelectedLanguage(std::string_view lang);
    static void ResetSelectedLanguage();

    /// In English when the language lacks it; empty, with an error logged, when English does too.
    std::string Get(std::string_view key, std::string_view lang = {});
    /// The text in each of the eight languages, by language code.
    Texts GetValues(std::string_view key);

    /// The language last loaded besides English.
    const std::string& CachedLanguage() const { return cachedLanguage; }
    /// False when there was nothing to load.
    bool SwitchCachedLanguage(std::string_view lang);

    static bool IsAsianLanguage(std::string_view lang);
    /// Keeps an Asian text from wrapping inside a phrase.
    static std::string ReplaceSpaceIfAsianLanguage(std::string_view text, std::string_view lang = {});

private:
    void LoadDefault();
    const std::string* Find(std::string_view key, std::string_view lang) const;

    std::string cachedLanguage;
    std::map<std::string, Texts, std::less<>> cache; ///< By language, then by key.
};

namespace StringExtensions {

std::string ReplaceSpaceIfAsianLanguage(std::string_view text, std::string_view lang = {});
/// Makes every space a no-break space.
std::string ReplaceToAsianSpace(std::string_view text);

} // namespace StringExtensions

} // namespace Zandrix::UI
