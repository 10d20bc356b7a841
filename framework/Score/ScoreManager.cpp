/*
 * Holds the running score in memory, keeps it within 0 and MaxScore, and has observers redraw it.
 * Changes pass through Add, after which an observer is notified and reads the numbers back from
 * here. Memory and storage meet in Init, SaveCurrentScore and ResetCurrentScore; an increase or
 * decrease by itself stores nothing.
 */
#include "framework/Score/ScoreManager.h"

#include "framework/Common/GameStructure.h"
#include "framework/Score/ScoreObserver.h"
#include "sdk/Storages/EncryptedPrefs.h"

namespace Velmora {

namespace Prefs = Zandrix::IOUtility::EncryptedPrefs;

void ScoreManager::Describe(Engine::Fields<ScoreManager>& fields) {
    fields.Add("scoreObserver", &ScoreManager::scoreObserver)
        .Add("bestScoreObserver", &ScoreManager::bestScoreObserver);
}

void ScoreManager::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::Manager);
    if (!scoreObserver) {
        scoreObserver =
            Engine::Scene::Instance().Create("ScoreObserver", GameStructure::Observers()).AddComponent<ScoreObserver>();
    }
}

void ScoreManager::Init() {
    currentScore = Prefs::LoadEncryptedInt(Key);
    currentBestScore = Prefs::LoadEncryptedInt(BestScoreKey);
    additionalScore = 0;
    UpdateScore();
    if (bestScoreObserver) {
        bestScoreObserver->Notify();
    }
}

void ScoreManager::Increase(int value) {
    additionalScore = value;
    Add(value);
    UpdateScore();
}

void ScoreManager::Increase(int value, Engine::Vec3 worldPosition, std::string_view message) {
    // Set before the notification, because the observer reads the gain from AdditionalScore.
    additionalScore = value;
    Add(value);
    scoreObserver->Notify(worldPosition, message);
}

void ScoreManager::Decrease(int value) {
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    Add(-std::int64_t{value});
    UpdateScore();
}

void ScoreManager::ResetCurrentScore() {
    if (currentScore > Prefs::LoadEncryptedInt(BestScoreKey)) {
        currentBestScore = currentScore;
        Prefs::SaveEncryptedInt(BestScoreKey, currentBestScore);
    }
    currentScore = 0;
    // Stores the 0 as well, or the next Init would bring the old score back.
    SaveCurrentScore();
}

void ScoreManager::SaveCurrentScore() const {
    Prefs::SaveEncryptedInt(Key, currentScore);
}

void ScoreManager::Add(std::int64_t change) {
    // Added in 64 bits, then clamped: 999,999,990 plus 2,000,000,000 would overflow an int but
    // ends at 999,999,999, and 5 minus 8 ends at 0.
    currentScore = static_cast<int>(std::clamp<std::int64_t>(currentScore + change, 0, MaxScore));
}

} // namespace Velmora
