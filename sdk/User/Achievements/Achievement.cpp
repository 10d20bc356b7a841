/*
 * Judges an achievement by fetching the count that its type names from the user data and comparing
 * it with the threshold. The Types table ties each type to its name and text, and serves key
 * building, descriptions and the reading of data alike. Loading fills in a missing key, which has
 * to happen before anything looks the achievement up by key.
 */
#include "sdk/User/Achievements/Achievement.h"

#include "sdk/User/UserDataManager.h"

#include <algorithm>
#include <array>

namespace Zandrix::User {

namespace {

struct TypeInfo {
    AchievementType type;
    std::string_view name;
    std::string_view description; ///< Takes the threshold and the parameter's name.
};

// Each AchievementType needs a row here: InfoOf does not check for a miss, and Read accepts only
// the types listed.
constexpr std::array<TypeInfo, 8> Types{{
    {AchievementType::TotalGames, "TotalGames", "Play {0} times"},
    {AchievementType::TotalLoginDays, "TotalLoginDays", "Play {0} days in total"},
    {AchievementType::ContinuousLoginDays, "ContinuousLoginDays", "Play {0} consecutive days"},
    {AchievementType::BestScore, "BestScore", "Score {0} points in a game"},
    {AchievementType::TotalScore, "TotalScore", "Score {0} points in total"},
    {AchievementType::TotalContinueTimes, "TotalContinueTimes", "Continue {0} times in total"},
    {AchievementType::BestExtensionParam, "BestExtensionParam", "Complete {0} {1} in a game"},
    {AchievementType::TotalExtensionParam, "TotalExtensionParam", "Complete {0} {1} in total"},
}};

const TypeInfo& InfoOf(AchievementType type) {
    return *std::ranges::find(Types, type, &TypeInfo::type);
}

} // namespace

void Achievement::Describe(Engine::Fields<Achievement>& fields) {
    fields.Include<AchievementBase>()
        .Add("type", &Achievement::type)
        .Add("compare", &Achievement::compare)
        .Add("isUsedSpecialDescription", &Achievement::isUsedSpecialDescription);
}

// Builds a key from the condition if the data gives none. TotalExtensionParam with a value of 5
// and the parameter "gems" gets a key that ends in "_5_gems". Unlocks are saved by key, so
// changing the type's name, the comparison or the value of such an achievement makes an earlier
// unlock no longer match.
void Achievement::OnLoaded(const Engine::Reader& /*reader*/) {
    if (!key.empty()) {
        return;
    }
    key = fmt::format("{}_{}_{}", InfoOf(type).name, Calculator::ToShortString(compare), value);
    if (CountsExtensionValue()) {
        key += '_' + paramName;
    }
}

// AchievementManager sorts by this: the two login types are tested by its login check, all the
// others by its game check.
bool Achievement::CountsLogins() const {
    return type == AchievementType::TotalLoginDays || type == AchievementType::ContinuousLoginDays;
}

std::string Achievement::Description() const {
    // The format is picked at run time, hence fmt::runtime. Texts without {1} simply ignore the
    // parameter's name; with 5 and "gems", BestExtensionParam reads "Complete 5 gems in a game".
    return isUsedSpecialDescription ? howToUnlockText
                                    : fmt::format(fmt::runtime(InfoOf(type).description), value, paramName);
}

bool Achievement::IsCompleted() const {
    const std::vector<std::string>& names = UserDataManager::Instance().ExtensionValueKeys();
    // A parameter that the user data does not list is never completed, whichever comparison is
    // asked for.
    if (CountsExtensionValue() && std::ranges::find(names, paramName) == names.end()) {
        return false;
    }
    return Calculator::Calculate(CurrentValue(), compare, value);
}

std::int64_t Achievement::CurrentValue() const {
    const UserDataManager& user = UserDataManager::Instance();
    switch (type) {
    case AchievementType::TotalGames:
        return user.GetTotalGames();
    case AchievementType::TotalLoginDays:
        return user.GetTotalLoginDays();
    case AchievementType::ContinuousLoginDays:
        return user.GetContinuousLoginDays();
    case AchievementType::BestScore:
        return user.GetBestScore();
    case AchievementType::TotalScore:
        return user.GetTotalScore();
    case AchievementType::TotalContinueTimes:
        return user.GetTotalContinues();
    case AchievementType::BestExtensionParam:
        return user.GetBestValue(paramName);
    case AchievementType::TotalExtensionParam:
        return user.GetTotalValue(paramName);
    }
    // Reached only with a value outside the enum. Having no default case lets the compiler warn
    // when a new type is not handled above.
    return 0;
}

bool Achievement::CountsExtensionValue() const {
    return type == AchievementType::BestExtensionParam || type == AchievementType::TotalExtensionParam;
}

} // namespace Zandrix::User

// Takes a name or a number: "BestScore" and 21 give the same type. It must stay in this source
// file, because Types is visible only here.
void Engine::Codec<Zandrix::User::AchievementType>::Read(const Reader& reader, Zandrix::User::AchievementType& type) {
    for (const auto& info : Zandrix::User::Types) {
        if (reader.IsString() ? reader.AsString() == info.name : reader.AsInteger() == static_cast<int>(info.type)) {
            type = info.type;
            return;
        }
    }
    reader.Fail("unknown type of achievement");
}

// Writes the number even if the type was read by name, so renaming a type does not affect data
// written here.
void Engine::Codec<Zandrix::User::AchievementType>::Write(const Writer& writer, Zandrix::User::AchievementType type) {
    writer.SetInteger(static_cast<int>(type));
}
