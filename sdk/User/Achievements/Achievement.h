#pragma once

#include "sdk/Common/Calculator.h"
#include "sdk/User/Achievements/AchievementBase.h"

namespace Zandrix::User {

enum class AchievementType {
    TotalGames = 2,
    TotalLoginDays = 12,
    ContinuousLoginDays = 13,
    BestScore = 21,
    TotalScore = 22,
    TotalContinueTimes = 32,
    BestExtensionParam = 101,
    TotalExtensionParam = 102,
};

/// Completed when one of the user data's counts compares with the threshold as asked.
class Achievement : public AchievementBase {
public:
    static void Describe(Engine::Fields<Achievement>& fields);
    void OnLoaded(const Engine::Reader& reader);

    AchievementType Type() const { return type; }
    /// Whether a login changes its count, rather than a game.
    bool CountsLogins() const;

    std::string Description() const override;
    bool IsCompleted() const override;

private:
    std::int64_t CurrentValue() const override;
    bool CountsExtensionValue() const;

    AchievementType type = AchievementType::TotalGames;
    Calculator::CompareOperation compare = Calculator::CompareOperation::GreaterThanOrEqualTo;
    bool isUsedSpecialDescription = false; ///< Shows `howToUnlockText` in place of the type's own text.
};

} // namespace Zandrix::User

/// Some of the values lie beyond those whose names the engine knows.
template <>
struct Engine::Codec<Zandrix::User::AchievementType> : PlainCodec<Zandrix::User::AchievementType> {
    static void Read(const Reader& reader, Zandrix::User::AchievementType& type);
    static void Write(const Writer& writer, Zandrix::User::AchievementType type);
};
