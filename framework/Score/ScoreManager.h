#pragma once

#include "framework/Common/Observer.h"
#include "framework/Common/SingletonComponent.h"

namespace Velmora {

/// Keeps a score and the best one so far, and tells its observers.
class ScoreManager : public SingletonComponent<ScoreManager> {
public:
    static constexpr std::string_view Key = "CurrentScore";
    static constexpr std::string_view BestScoreKey = "BestScore";
    static constexpr int MaxScore = 999'999'999;

    static void Describe(Engine::Fields<ScoreManager>& fields);

    void OnCreate() override;
    /// Loads both scores.
    void Init();

    int CurrentScore() const { return currentScore; }
    int CurrentBestScore() const { return currentBestScore; }
    /// The last increase.
    int AdditionalScore() const { return additionalScore; }
    bool IsBestScore() const { return currentScore > currentBestScore; }

    void Increase(int value);
    /// Also shows the gain at that place.
    void Increase(int value, Engine::Vec3 worldPosition, std::string_view message);
    void Decrease(int value);
    void UpdateScore() const { scoreObserver->Notify(); }
    /// Stores the score if it is the best, and starts again from 0.
    void ResetCurrentScore();
    void SaveCurrentScore() const;

private:
    void Add(std::int64_t change);

    int currentScore = 0;
    int currentBestScore = 0;
    int additionalScore = 0;
    Engine::Ref<Observer> scoreObserver;     ///< One is made when data names none.
    Engine::Ref<Observer> bestScoreObserver; ///< Optional.
};

} // namespace Velmora
