#pragma once

#include "framework/Common/SingletonComponent.h"
#include "framework/Skin/SkinTable.h"

#include <array>
#include <map>
#include <optional>

class RewardNewSkinSelector;

/// The skin store: the current skin of each group, which skins are unlocked, and which group dresses the characters.
class SkinDataManager : public Velmora::SingletonComponent<SkinDataManager> {
public:
    /// A skin with a lock for each of its colours.
    struct SkinSaveData {
        SkinSaveData(int skinId, int colorCount, bool isUnlockAll);

        int skinId;
        std::vector<bool> unlockList; ///< The first colour is always unlocked.
    };

    using TableDict = std::map<SkinGroup, Engine::Asset<SkinTable>>;
    using SkinDict = std::map<SkinGroup, SkinData>;

    static constexpr std::string_view SkinDataKey = "SkinData";
    static constexpr std::string_view SkinStateKey = "SkinState";
    static constexpr std::array<std::string_view, 1> DefaultUnlockSkinKeys{"SkinState_0_0"};

    static void Describe(Engine::Fields<SkinDataManager>& fields);

    void OnCreate() override;
    /// Reads the current skins, once.
    void Load();

    const std::vector<Engine::Asset<SkinTable>>& MySkinTableList() const { return skinTableList; }
    /// Throws `Engine::DataError` when two tables are of one group.
    const TableDict& SkinTableDict();
    /// Throws when the group has no table.
    const SkinTable& GetTable(SkinGroup group);
    /// Null when there is none.
    const SkinInfo* GetInfo(SkinGroup type, int skinId);
    const SkinInfo& DebugGetSkinInfo(SkinGroup groupType, int index) {
        return GetTable(groupType).SkinList().at(index);
    }

    const SkinDict& CurrentSkinDict();
    void SetCurrentSkinDict(SkinDict skins) { currentSkinDict = std::move(skins); }
    const SkinInfo* GetCurrentSkinInfo(SkinGroup type);
    /// In its first colour. Empty when the group has no table.
    Engine::Template<> GetCurrentSkin(SkinGroup type);
    /// False, storing nothing, when that already is the group's current skin.
    bool UpdateCurrentSkin(SkinGroup skinGroup, const SkinData& newData);

    static std::string GetSkinKey(SkinGroup groupType, int id);
    static bool IsDefaultUnlock(std::string_view uniqueKey);
    bool IsUnlocked(const std::string& key) const;
    bool IsUnlocked(SkinGroup groupType, int id) const { return IsUnlocked(GetSkinKey(groupType, id)); }
    /// False when it already was.
    bool Unlock(const std::string& key);
    bool Unlock(SkinGroup type, int id) { return Unlock(GetSkinKey(type, id)); }
    /// One of the group's locked skins at random; null when all are owned.
    const SkinInfo* GetLockedSkin(SkinGroup groupType);

    /// The model that dresses the characters.
    Engine::Template<> MyCharaModel();
    /// Characters made from now on wear that group's current skin.
    void UpdateCharaModel(SkinGroup skinGroup);
    SkinGroup CurrentCharaModelSkinGroup() const { return currentCharaModelSkinGroup; }
    void SetCurrentCharaModelSkinGroup(SkinGroup group) { currentCharaModelSkinGroup = group; }

    /// A template only because the selector is the game's class, which the framework cannot include.
    template <class Selector = RewardNewSkinSelector>
    Engine::Ref<Selector> MyRewardNewSkinSelector() const {
        return rewardNewSkinSelector ? rewardNewSkinSelector->GetComponent<Selector>() : nullptr;
    }
    void SetMyRewardNewSkinSelector(const Engine::Component& selector) { rewardNewSkinSelector = selector.Owner(); }

private:
    std::vector<Engine::Asset<SkinTable>> skinTableList;
    std::optional<TableDict> tableDict;
    std::optional<SkinDict> currentSkinDict;
    Engine::Template<> cashedSkinModel;
    SkinGroup currentCharaModelSkinGroup = SkinGroup::Character;
    Engine::Ref<Engine::SceneObject> rewardNewSkinSelector;
};
