/*
 * Loads a flat JSON object of text values into a map once, at construction, and answers every
 * later read from that map alone. The setters change the map and mark it dirty; `Save`, called
 * directly or through `Run` in the flush phase, then writes the map out whole. The constructor's
 * error handling decides whether saving stays possible in this run.
 */
#include "engine/core/Preferences.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {

Preferences::Preferences() : path(CurrentDevice().DataDirectory() / "preferences.json") {
    try {
        Load();
    } catch (const FileError& error) {
        KeepUnread(error.what());
    } catch (const std::runtime_error& error) {
        // The next save would overwrite whatever could still be recovered by hand.
        try {
            Log::Warning("{} (set aside as {})", error.what(), Files::SetAside(path).string());
        } catch (const FileError& stuck) {
            KeepUnread(fmt::format("{}; {}", error.what(), stuck.what()));
        }
    }
}

void Preferences::KeepUnread(std::string_view reason) {
    // A file that cannot be read, or a damaged one that cannot be moved aside, may still be whole: it is neither
    // set aside nor saved over.
    isUnreadable = true;
    Log::Error("{}; the settings kept there are not used or saved until the game starts again", reason);
}

Preferences& Preferences::Instance() {
    return AppLocal<Preferences>();
}

void Preferences::Load() {
    const auto text = Files::Read(path);
    // Having no text is not an error: the map stays empty and saving stays allowed, unlike after a
    // `FileError`.
    if (!text) {
        return;
    }
    for (const auto& [key, value] : Reader::Parse(*text, path.string(), UnknownFields::Ignore).Members()) {
        if (value.IsString()) {
            values[key] = value.AsString();
        } else {
            // The entry also disappears from the file at the next write, since the map replaces
            // all of it.
            Log::Warning("{}: the value of \"{}\" is not text, and is dropped", path.string(), key);
        }
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

// The whole text must be a decimal number that fits an int: "42" gives 42, while "42px", "+42", "
// 42" and "99999999999" give the fallback. A missing key reads as empty text, which does not parse
// either.
int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts out empty, so storing empty text under a new key would look unchanged
    // without `isNew`, and would not be saved.
    isDirty |= isNew || entry->second != value;
    entry->second = value;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::Delete(std::string_view key) {
    // Deleting a key that is not there causes no write.
    isDirty |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    isDirty |= !values.empty();
    values.clear();
}

bool Preferences::Save() {
    if (isDirty && !isUnreadable) {
        try {
            Files::Write(path, ToJson(values));
            // Cleared only after the write has succeeded, so a failed one is tried again at the
            // next flush.
            isDirty = false;
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
    }
    return !isDirty;
}

void Preferences::Run(Phase phase) {
    if (phase == Phase::Flush) {
        Save();
    }
}

} // namespace Engine
