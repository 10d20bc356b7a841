#pragma once

#include "framework/Common/Observer.h"

namespace Velmora {

class Spawner;
class TextParts;

/// Shows the score on the game panel, and each gain where it was made. It makes whatever data does not give it.
class ScoreObserver : public Observer {
public:
    static void Describe(Engine::Fields<ScoreObserver>& fields);

    void OnCreate() override { Preapre(); }
    void Preapre();

    void Notify() override;
    void Notify(Engine::Vec3 worldPosition) override;
    void Notify(Engine::Vec3 worldPosition, std::string_view message) override;

private:
    /// Empty when nothing was gained.
    Engine::Ref<TextParts> ShowGain(Engine::Vec3 worldPosition, std::string_view message);

    Engine::Ref<TextParts> scoreText;
    Engine::Ref<Spawner> addScoreTextSpawner;
};

/// Shows the best score on the title panel.
class BestScoreObserver : public Observer {
public:
    using Observer::Notify;

    static void Describe(Engine::Fields<BestScoreObserver>& fields);

    void OnCreate() override;
    void Notify() override;

private:
    Engine::Ref<TextParts> scoreText; ///< Made when data names none.
};

} // namespace Velmora
