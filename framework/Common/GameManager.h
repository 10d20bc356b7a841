#pragma once

#include "engine/core/Event.h"
#include "framework/Common/SingletonComponent.h"

namespace Velmora {

class PanelSwitcher;

/// The flow of a game, as hooks for the game's own manager to fill in. Most complain when they are left to this base.
class GameManager : public SingletonComponent<GameManager> {
public:
    /// Data may bind a button to any of the hooks.
    static void Describe(Engine::Fields<GameManager>& fields);

    void OnCreate() override;
    virtual void PrepareGame();
    virtual void StartGame();
    virtual void GameOver();
    virtual void Retry();
    virtual void Continue();
    virtual void LevelClear();
    virtual void ShowNextLevel() {}
    virtual void TransNextLevel();

    /// Fades to black, then loads the scene again.
    void LoadScene();

    bool IsContinued() const { return continuedCount > 0; }

    Engine::Event<> OnGoal;

protected:
    Engine::Ref<PanelSwitcher> panelSwitcher;
    int continuedCount = 0;

private:
    void ReportMissingHook(std::string_view hook) const;
};

} // namespace Velmora
