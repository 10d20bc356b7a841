/*
 * Gives the game's flow its default steps: most hooks only log that they were not overridden,
 * while `Retry` and `TransNextLevel` also reload the scene. Data reaches the hooks through the
 * action names, and reloading goes through `FadeManager`, which must exist by then.
 */
#include "framework/Common/GameManager.h"

#include "framework/Common/FadeManager.h"
#include "framework/ui/Panels/PanelSwitcher.h"

namespace Velmora {

namespace {

constexpr int TargetFrameRate = 60;
constexpr float ReloadFadeDuration = 0.2f;

} // namespace

// Data binds to these strings, so renaming one breaks the buttons that use it.
void GameManager::Describe(Engine::Fields<GameManager>& fields) {
    fields.Action("PrepareGame", &GameManager::PrepareGame)
        .Action("StartGame", &GameManager::StartGame)
        .Action("GameOver", &GameManager::GameOver)
        .Action("Retry", &GameManager::Retry)
        .Action("Continue", &GameManager::Continue)
        .Action("LevelClear", &GameManager::LevelClear)
        .Action("ShowNextLevel", &GameManager::ShowNextLevel)
        .Action("TransNextLevel", &GameManager::TransNextLevel);
}

void GameManager::OnCreate() {
    SingletonComponent::OnCreate();
    Engine::CurrentDevice().SetTargetFrameRate(TargetFrameRate);
    panelSwitcher = PanelSwitcher::Instance();
    continuedCount = 0;
}

void GameManager::PrepareGame() {
    ReportMissingHook("PrepareGame");
}

void GameManager::StartGame() {
    ReportMissingHook("StageGame");
}

void GameManager::GameOver() {
    ReportMissingHook("GameOver");
}

// Reloads even after the complaint. An override that still wants the reload has to call
// `LoadScene` itself.
void GameManager::Retry() {
    ReportMissingHook("Retry");
    LoadScene();
}

void GameManager::Continue() {
    ReportMissingHook("Continue");
}

void GameManager::LevelClear() {
    ReportMissingHook("LevelClear");
}

void GameManager::TransNextLevel() {
    LoadScene();
}

void GameManager::LoadScene() {
    // Loading waits for the end of the fade, so the change of scene happens behind a black screen.
    FadeManager::Instance().FadeOut(Engine::Color::Black(), ReloadFadeDuration, [] {
        Engine::Scene& scene = Engine::Scene::Instance();
        scene.Load(std::string(scene.Name()));
    });
}

void GameManager::ReportMissingHook(std::string_view hook) const {
    // Logs and returns, so a game that lacks a hook keeps running.
    Engine::Log::Error("don't override {}() in {}", hook, Name());
}

} // namespace Velmora
