#pragma once

#include "engine/core/data/Resources.h"
#include "engine/core/scene/Template.h"
#include "engine/render/Sprite.h"
#include "sdk/User/Achievements/AchievementBase.h"

#include <string>
#include <vector>

namespace Zandrix::User {

/// One look for one part of the game.
class Skin {
public:
    static void Describe(Engine::Fields<Skin>& fields) {
        fields.Add("Name", &Skin::name)
            .Add("Achievement", &Skin::achievementKey)
            .Add("skinObject", &Skin::skinObject)
            .Add("Thumbnail", &Skin::thumbnail);
    }

    const std::string& Name() const { return name; }
    const std::string& Part() const { return part; }
    /// What it is stored and reported as.
    std::string FullName() const { return part + '/' + name; }
    const Engine::Template<>& SkinObject() const { return skinObject; }
    const Engine::Asset<Engine::Sprite>& Thumbnail() const { return thumbnail; }
    /// What unlocks it; null for a skin that is free.
    AchievementBase* Achievement() const { return achievement; }

    bool IsAvailable() const { return achievementKey.empty() || (achievement && achievement->IsUnlocked()); }
    bool IsSelected() const { return isSelected; }
    /// Whether it was ever selected.
    bool IsUsed() const { return isUsed; }
    bool IsNew() const { return IsAvailable() && !isUsed; }

private:
    friend class SkinManager;

    std::string name;
    std::string achievementKey;
    Engine::Template<> skinObject;
    Engine::Asset<Engine::Sprite> thumbnail;

    std::string part;
    AchievementBase* achievement = nullptr;
    bool isSelected = false;
    bool isUsed = false;
};

/// The skins of one part, of which one is selected.
struct SkinGroup {
    static void Describe(Engine::Fields<SkinGroup>& fields) {
        fields.Add("Part", &SkinGroup::part).Add("Skins", &SkinGroup::skins);
    }

    std::string part;
    std::vector<Skin> skins;
};

} // namespace Zandrix::User
