/*
 * Keeps the player's choice as lists of full names and mirrors it into the flags of the skins,
 * which the queries read. Init has to run first: it ties skins to their parts and achievements,
 * loads the stored lists and applies them. Later changes go to the lists first, and ApplyData then
 * brings the flags into line.
 */
#include "sdk/SkinSelector/SkinManager.h"

#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/SkinSelector/SkinSelector.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/User/Achievements/AchievementManager.h"

#include <algorithm>

namespace Zandrix::User {

namespace {

bool Lists(const std::vector<std::string>& fullNames, const Skin& skin) {
    return std::ranges::find(fullNames, skin.FullName()) != fullNames.end();
}

} // namespace

void SkinManager::Describe(Engine::Fields<SkinManager>& fields) {
    fields.Add("selectorTemplate", &SkinManager::selectorTemplate).Add("skinGroups", &SkinManager::skinGroups);
}

void SkinManager::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    for (SkinGroup& group : skinGroups) {
        for (Skin& skin : group.skins) {
            // Must precede ApplyData, which needs the part for full names and the achievement to
            // tell whether a skin is available.
            Link(skin, group.part);
        }
    }
    // With nothing stored, the lists stay as they are.
    data = IOUtility::EncryptedPrefs::LoadEncryptedObject<SkinData>(SkinDataKey).value_or(data);
    ApplyData();
}

const SkinGroup* SkinManager::GetSkinGroup(std::string_view part) const {
    const auto found = std::ranges::find(skinGroups, part, &SkinGroup::part);
    return found != skinGroups.end() ? &*found : nullptr;
}

const Skin* SkinManager::GetSelectedSkin(std::string_view part) const {
    const SkinGroup* group = GetSkinGroup(part);
    if (!group) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(group->skins, &Skin::IsSelected);
    return found != group->skins.end() ? &*found : nullptr;
}

bool SkinManager::ContainsNew() const {
    return std::ranges::any_of(skinGroups,
                               [](const SkinGroup& group) { return std::ranges::any_of(group.skins, &Skin::IsNew); });
}

void SkinManager::SelectSkin(const Skin& skin) {
    Record(skin);
    ApplyData();
    SaveData();
    Analytics::AnalyticsManager::Instance().SendEvent(Analytics::DefaultEventKeys::ChangeSkinKey, skin.FullName());
    // Raised last, so that listeners find the flags and the stored data already up to date.
    onChangeSkin.Raise(skin);
}

void SkinManager::ShowSelector() {
    if (!selector) {
        // Built on the first call and used again afterwards.
        selector = selectorTemplate.Instantiate();
    }
    selector->Show();
}

void SkinManager::HideSelector() {
    if (selector) {
        selector->Hide();
    }
}

void SkinManager::SaveData() const {
    IOUtility::EncryptedPrefs::SaveEncryptedObject(SkinDataKey, data);
}

void SkinManager::ResetData() {
    IOUtility::EncryptedPrefs::DeleteEncryptedKey(SkinDataKey);
    data = {};
    // Selects the first available skins again. This is neither saved nor announced through
    // onChangeSkin.
    ApplyData();
}

void SkinManager::Link(Skin& skin, const std::string& part) {
    skin.part = part;
    if (skin.achievementKey.empty()) {
        return;
    }
    skin.achievement = AchievementManager::Instance().Find(skin.achievementKey);
    if (!skin.achievement) {
        Engine::Log::Error("SkinManager: \"{}\" stays locked, since there is no achievement \"{}\"", skin.FullName(),
                           skin.achievementKey);
    }
}

void SkinManager::Record(const Skin& skin) {
    // The slash keeps parts apart whose names begin alike: choosing "Hat/Red" drops "Hat/Blue" but
    // leaves "Hats/Blue".
    std::erase_if(data.selected, [&skin](const std::string& name) { return name.starts_with(skin.Part() + '/'); });
    data.selected.push_back(skin.FullName());
    if (!Lists(data.used, skin)) {
        data.used.push_back(skin.FullName());
    }
}

void SkinManager::ApplyData() {
    for (SkinGroup& group : skinGroups) {
        // Reads the list at each call, so the loop below sees what Record has just added.
        const auto isSelected = [this](const Skin& skin) { return Lists(data.selected, skin); };
        const auto firstAvailable = std::ranges::find_if(group.skins, &Skin::IsAvailable);
        // Also true when the stored name is no longer in the catalogue; Record then replaces it.
        // With no skin available, the part is left without a selection.
        if (std::ranges::none_of(group.skins, isSelected) && firstAvailable != group.skins.end()) {
            // This marks the default as used too, so it does not show as new.
            Record(*firstAvailable);
        }
        for (Skin& skin : group.skins) {
            skin.isSelected = isSelected(skin);
            skin.isUsed = Lists(data.used, skin);
        }
    }
}

} // namespace Zandrix::User
