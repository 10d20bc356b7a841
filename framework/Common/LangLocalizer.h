#pragma once

#include "engine/core/Event.h"
#include "framework/Common/Tween.h"

#include <string>
#include <string_view>
#include <vector>

/// The framework's own small word table, in English, Japanese and simplified Chinese.
namespace Velmora::LangLocalizer {

/// The numbers are stored, and other ones may be: those read as English.
enum class Language { English = 10, Japanese = 22, ChineseSimplified = 40, ChineseTraditional = 41 };

/// The plain preference that holds the player's choice.
inline constexpr std::string_view LangSettingByUserKey = "LangSettingByUser";

Language CurrentLanguage();
/// The player's choice, else the device's language.
Language GetLang();
/// Japanese or simplified Chinese when the device is set to that, else English.
Language GetDeviceLang();
bool HasUserSetting();
void SetLangByUser(Language langSetting);

/// Raised when the player changes the language.
Engine::Event<>& OnChangedLang();
/// Subscribes to `OnChangedLang`, and calls the action once now.
Engine::Subscription AddActiveChangeListener(const Callback& action);

/// The word with `param` in place of its "{0}", "{1}" and so on; an unknown `id` comes back as it is.
std::string Loc(std::string_view id, const std::vector<std::string>& param = {});

} // namespace Velmora::LangLocalizer
