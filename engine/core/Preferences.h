#pragma once

#include "engine/core/System.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// Plain key-value preferences, kept in "preferences.json" in the data directory.
/// Changes reach the file on `Save`, and when the app is paused or quits.
class Preferences : public System {
public:
    Preferences();

    static Preferences& Instance();

    bool Has(std::string_view key) const { return values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// False, with an error logged, when the file cannot be written; the changes then wait for the next save.
    bool Save();

    const std::filesystem::path& Path() const { return path; }
    /// Whether the file is left as it is in this run, since it could not be read or set aside.
    bool IsHeldBack() const { return isUnreadable; }

private:
    void Run(Phase phase) override;
    void Load();
    void KeepUnread(std::string_view reason);

    std::filesystem::path path;
    std::map<std::string, std::string, std::less<>> values;
    bool isDirty = false;
    bool isUnreadable = false; ///< The file is there, but could not be read, or was damaged and could not be moved.
};

} // namespace Engine
