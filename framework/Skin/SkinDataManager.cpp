/*
 * Keeps which skin is chosen in each group, which skins are unlocked, and which group supplies the
 * character model. The table list is indexed by group on first use, and Load then checks each
 * stored choice against its table; accessors call these themselves, so they also work before
 * OnCreate. Choices and the model are held in memory and written to encrypted preferences when
 * they change, while unlock states are read from there each time.
 */
#include "framework/Skin/SkinDataManager.h"

#include "engine/core/math/Random.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/User/InGameItemLogger.h"

#include <algorithm>

namespace Prefs = Zandrix::IOUtility::EncryptedPrefs;

namespace {

constexpr std::string_view CharaModelKey = "CharaModelSkinGroup";

// Built from the group's name, whereas GetSkinKey uses its number; renaming a group would lose its
// stored choice.
std::string CurrentSkinKey(SkinGroup group) {
    return fmt::format("{}_{}", SkinDataManager::SkinDataKey, Engine::EnumName(group));
}

} // namespace

SkinDataManager::SkinSaveData::SkinSaveData(int skinId, int colorCount, bool isUnlockAll)
    : skinId(skinId), unlockList(std::max(colorCount, 1), isUnlockAll) {
    // The first colour is always open. The list has at least one entry even for a colorCount of 0,
    // so front is valid; a count of 3 without isUnlockAll gives true, false, false.
    unlockList.front() = true;
}

void SkinDataManager::Describe(Engine::Fields<SkinDataManager>& fields) {
    fields.Add("skinTableList", &SkinDataManager::skinTableList)
        .Add("rewardNewSkinSelector", &SkinDataManager::rewardNewSkinSelector);
}

void SkinDataManager::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(Velmora::GameStructureType::Manager);
    Load();
}

void SkinDataManager::Load() {
    if (currentSkinDict) {
        return;
    }
    SkinDict skins;
    for (const auto& [group, table] : SkinTableDict()) {
        const auto stored = Prefs::LoadEncryptedObject<SkinData>(CurrentSkinKey(group));
        // A skin that this version does not have would leave the characters without a model.
        const bool isUsable = stored && stored->groupType == group && table->GetInfo(stored->skinId);
        if (stored && !isUsable) {
            Engine::Log::Warning("SkinDataManager: {} names no skin of its group", CurrentSkinKey(group));
        }
        // A group with nothing usable in storage starts with skin 0 and colour 0.
        skins[group] = isUsable ? *stored : SkinData{group};
    }
    // Assigned at the very end, so an exception on the way leaves the choices unloaded and the
    // next call tries again.
    currentSkinDict = std::move(skins);
}

const SkinDataManager::TableDict& SkinDataManager::SkinTableDict() {
    if (!tableDict) {
        TableDict tables;
        for (const auto& table : skinTableList) {
            // Empty entries are skipped. A failed emplace means that the group already has a
            // table, which is reported instead of silently dropping one.
            if (table && !tables.emplace(table->MySkinGroup(), table).second) {
                throw Engine::DataError(fmt::format("skinTableList has two tables of the group {}",
                                                    Engine::EnumName(table->MySkinGroup())));
            }
        }
        tableDict = std::move(tables);
    }
    return *tableDict;
}

const SkinTable& SkinDataManager::GetTable(SkinGroup group) {
    if (!SkinTableDict().contains(group)) {
        throw Engine::DataError(fmt::format("skinTableList has no table of the group {}", Engine::EnumName(group)));
    }
    return *SkinTableDict().at(group);
}

const SkinInfo* SkinDataManager::GetInfo(SkinGroup type, int skinId) {
    // Checked first because GetTable throws for a group without a table, while here that is an
    // ordinary null result.
    return SkinTableDict().contains(type) ? GetTable(type).GetInfo(skinId) : nullptr;
}

const SkinDataManager::SkinDict& SkinDataManager::CurrentSkinDict() {
    Load();
    return *currentSkinDict;
}

const SkinInfo* SkinDataManager::GetCurrentSkinInfo(SkinGroup type) {
    return CurrentSkinDict().contains(type) ? GetInfo(type, CurrentSkinDict().at(type).skinId) : nullptr;
}

Engine::Template<> SkinDataManager::GetCurrentSkin(SkinGroup type) {
    const SkinInfo* info = GetCurrentSkinInfo(type);
    return info ? info->skins.front() : Engine::Template<>{};
}

bool SkinDataManager::UpdateCurrentSkin(SkinGroup skinGroup, const SkinData& newData) {
    Load();
    // Load makes an entry for each group that has a table; for another group, at throws.
    SkinData& current = currentSkinDict->at(skinGroup);
    if (current == newData) {
        return false;
    }
    current = newData;
    // The key comes from newData while the entry above was found by skinGroup, so the two must
    // name the same group for Load to find the choice again.
    Prefs::SaveEncryptedObject(CurrentSkinKey(newData.groupType), newData);
    return true;
}

std::string SkinDataManager::GetSkinKey(SkinGroup groupType, int id) {
    return fmt::format("{}_{}_{}", SkinStateKey, static_cast<int>(groupType), id);
}

bool SkinDataManager::IsDefaultUnlock(std::string_view uniqueKey) {
    return std::ranges::find(DefaultUnlockSkinKeys, uniqueKey) != DefaultUnlockSkinKeys.end();
}

bool SkinDataManager::IsUnlocked(const std::string& key) const {
    return Prefs::LoadEncryptedBool(key, IsDefaultUnlock(key));
}

bool SkinDataManager::Unlock(const std::string& key) {
    // Covers the skins that are open by default too, so neither they nor a repeated unlock are
    // stored or logged.
    if (IsUnlocked(key)) {
        return false;
    }
    Prefs::SaveEncryptedBool(key, true);
    Zandrix::User::InGameItemLogger::Instance().GetSkin(key);
    return true;
}

const SkinInfo* SkinDataManager::GetLockedSkin(SkinGroup groupType) {
    const SkinTable& table = GetTable(groupType);
    // Begins at a random skin and walks round the list once: with 5 skins and a start of 3 the
    // order is 3, 4, 0, 1, 2. The result is null when all are unlocked or the table is empty. A
    // locked skin that follows a run of unlocked ones is picked more often.
    const int start = Engine::Random::Shared().Range(0, table.SkinCount());
    for (int step = 0; step < table.SkinCount(); ++step) {
        const SkinInfo& info = table.SkinList()[(start + step) % table.SkinCount()];
        if (!IsUnlocked(groupType, info.id)) {
            return &info;
        }
    }
    return nullptr;
}

Engine::Template<> SkinDataManager::MyCharaModel() {
    if (!cashedSkinModel) {
        const auto stored = static_cast<SkinGroup>(Prefs::LoadEncryptedInt(CharaModelKey));
        // A stored number that has no table falls back to Character.
        currentCharaModelSkinGroup = SkinTableDict().contains(stored) ? stored : SkinGroup::Character;
        // Kept until UpdateCharaModel replaces it. If no model was found the cache stays empty,
        // and the next call looks again.
        cashedSkinModel = GetCurrentSkin(currentCharaModelSkinGroup);
    }
    return cashedSkinModel;
}

void SkinDataManager::UpdateCharaModel(SkinGroup skinGroup) {
    // Fetched again even for the same group, so this call also picks up a skin newly chosen within
    // it.
    cashedSkinModel = GetCurrentSkin(skinGroup);
    currentCharaModelSkinGroup = skinGroup;
    // Compared with what is stored: the group in memory is not read from there until a character has needed it.
    if (Prefs::LoadEncryptedInt(CharaModelKey) != static_cast<int>(skinGroup)) {
        Prefs::SaveEncryptedInt(CharaModelKey, static_cast<int>(skinGroup));
    }
}
