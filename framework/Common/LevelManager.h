#pragma once

#include "framework/Common/SingletonComponent.h"

namespace Velmora {

class LevelGauge;

/// The stored level counter, from 0. In grouped play it counts stages, not groups.
class LevelManager : public SingletonComponent<LevelManager> {
public:
    static constexpr std::string_view Key = "CurrentLevel";
    static constexpr int maxLevel = 998;

    static void Describe(Engine::Fields<LevelManager>& fields);

    void OnCreate() override;

    int CurrentLevel() const { return currentLevel; }
    /// In memory only; `ResistLevel` stores it.
    void SetCurrentLevel(int level) { currentLevel = level; }
    int NextLevel() const { return currentLevel + 1; }
    /// The number that the player sees.
    int ShownCurrentLevel() const { return currentLevel + 1; }
    int CurrentAddScore() const { return std::min(currentLevel, maxLevel) + 1; }

    /// Loads the counter, bringing a stored value that is out of range into it.
    void Init();
    // Each stores the counter, and does nothing at its end of the range.
    void Increase();
    void Decrease();
    void ResistLevel() const;
    /// Stores `num`, leaving the counter in memory as it is, and retries.
    void ChangeLevel(int num);
    void UpdateProgress(float progressRate);

private:
    int currentLevel = 0;
    Engine::Ref<LevelGauge> levelGauge; ///< Optional.
};

} // namespace Velmora
