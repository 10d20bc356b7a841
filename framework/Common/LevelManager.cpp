/*
 * Keeps the level counter in memory and mirrors it in the encrypted preferences under one key.
 */
#include "framework/Common/LevelManager.h"

#include "framework/Common/GameManager.h"
#include "framework/ui/Widgets/LevelGauge.h"
#include "sdk/Storages/EncryptedPrefs.h"

namespace Velmora {

namespace Prefs = Zandrix::IOUtility::EncryptedPrefs;

namespace {

constexpr float ProgressDuration = 0.25f;

} // namespace

void LevelManager::Describe(Engine::Fields<LevelManager>& fields) {
    fields.Add("levelGauge", &LevelManager::levelGauge);
}

void LevelManager::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::Manager);
    Init();
}

void LevelManager::Init() {
    // A stored 1200 loads as 998 and a stored -3 as 0. The corrected number is not written back
    // here; that waits for the next store.
    currentLevel = std::clamp(Prefs::LoadEncryptedInt(Key), 0, maxLevel);
}

void LevelManager::Increase() {
    if (currentLevel < maxLevel) {
        ++currentLevel;
        ResistLevel();
    }
}

void LevelManager::Decrease() {
    if (currentLevel > 0) {
        --currentLevel;
        ResistLevel();
    }
}

void LevelManager::ResistLevel() const {
    Prefs::SaveEncryptedInt(Key, currentLevel);
}

void LevelManager::ChangeLevel(int num) {
    // The range is not applied here but by `Init` at the next load: 2000 is stored as 2000 and
    // loads as 998.
    Prefs::SaveEncryptedInt(Key, num);
    GameManager::Instance().Retry();
}

void LevelManager::UpdateProgress(float progressRate) {
    if (levelGauge) {
        levelGauge->UpdateProgressBar(progressRate, ProgressDuration);
    }
}

} // namespace Velmora
