#pragma once

#include "engine/core/data/Resources.h"
#include "game/Common/Stages/LevelInfo.h"

enum class LevelType { Normal = 0, Bonus = 1 };

/// Says which stages are played at which level.
class BaseLevelTable {
public:
    virtual ~BaseLevelTable() = default;

    /// The number of entries.
    virtual int MaxLevel() const { return 0; }
    /// Cycles over all entries but the first, which is for the first pass only. A table of one entry repeats it.
    virtual const BaseLevelInfo* GetLevelInfo(int /*currentLevel*/) const { return nullptr; }
    /// Cycles over all entries.
    virtual const BaseLevelInfo* GetTargetLevelInfo(int /*currentLevel*/) const { return nullptr; }
};

/// A table whose entries are `Info`s, in the order of play.
template <class Info>
class LevelTableOf : public BaseLevelTable {
public:
    static void Describe(Engine::Fields<LevelTableOf>& fields) {
        fields.Add("levelType", &LevelTableOf::levelType).Add("levelInfoList", &LevelTableOf::levelInfoList);
    }

    void OnLoaded(const Engine::Reader& reader) const {
        if (MaxLevel() == 0) {
            reader.Fail("a level table needs at least one entry in \"levelInfoList\"");
        }
    }

    const std::vector<Info>& Entries() const { return *levelInfoList; }
    int MaxLevel() const override { return levelInfoList ? static_cast<int>(levelInfoList->size()) : 0; }
    const Info* GetLevelInfo(int currentLevel) const override {
        return GetTargetLevelInfo(MaxLevel() > 1 ? currentLevel % (MaxLevel() - 1) + 1 : 0);
    }
    const Info* GetTargetLevelInfo(int currentLevel) const override { return &Entries().at(currentLevel % MaxLevel()); }

    /// Shares the other table's list.
    void Copy(const LevelTableOf& org) { *this = org; }

    /// Orders the entries by id.
    void Rearrange() {
        auto sorted = std::make_shared<std::vector<Info>>(Entries());
        std::ranges::stable_sort(*sorted, {}, &Info::id);
        levelInfoList = std::move(sorted);
    }

private:
    LevelType levelType = LevelType::Normal;
    Engine::Asset<std::vector<Info>> levelInfoList;
};

/// One stage a level.
class LevelTable : public LevelTableOf<LevelInfo> {};

/// Several stages a level.
class GroupingLevelTable : public LevelTableOf<GroupLevelInfo> {
public:
    /// Where a count of cleared stages falls when the groups are laid end to end, pass after pass.
    struct Place {
        const GroupLevelInfo& group;
        int groupId;            ///< Counts on from pass to pass.
        int alreadyClearAmount; ///< Stages of this group.
    };

    const GroupLevelInfo& GetTargetGroup(int groupId) const { return *GetTargetLevelInfo(groupId); }
    const GroupLevelInfo& GetGroup(int groupId) const { return *GetLevelInfo(groupId); }
    /// The place of the level counter.
    Place GetFirstGroup() const;
};
