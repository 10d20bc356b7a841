/*
 * Draws the numbers that ScoreManager holds: the current score, each gain as a short-lived text at
 * its place in the world, and the best score. A notification carries no score, so the observers
 * ask the manager for it, which must be up to date by then. ShowGain prepares a spawned text for
 * both kinds of gain, and StayThenLeave times its exit. Texts and the spawner must exist before
 * the first notification, which creation sees to.
 */
#include "framework/Score/ScoreObserver.h"

#include "engine/core/math/Random.h"
#include "engine/render/Camera.h"
#include "framework/Common/LangLocalizer.h"
#include "framework/Score/ScoreManager.h"
#include "framework/Spawner/Spawner.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr Vec2 ScorePlace{0, -275};
constexpr Vec2 BestScorePlace{0, -400};

/// How long a gain stays, and then takes to shrink away.
struct Exit {
    float stay;
    float shrink;
};

constexpr Exit PlainExit{0.75f, 0.2f};
constexpr Exit MessageExit{1, 0.1f};
constexpr float MessageScale = 0.8f;
constexpr Vec2 MessageRise{0, 60};
constexpr float MessageRiseDuration = 0.25f;
constexpr float GreatestTilt = 10;

Engine::Ref<TextParts> AddText(std::string templateName, PanelType panel, Vec2 place) {
    const auto text = Engine::Template<TextParts>(std::move(templateName)).Instantiate();
    PanelSwitcher::Instance().AddParts(panel, *text);
    // Scale and place are set after the text has joined its panel, so that joining cannot alter
    // them.
    text->ChangeScale(Vec3(1));
    text->MovePositionOnAnchor(place);
    return text;
}

void StayThenLeave(TextParts& text, float scale, Exit exit) {
    // Scaling from a value to the same value changes nothing on screen and serves as a timer. A
    // plain gain stays 0.75 seconds, and the finish callback then starts the 0.2 second shrink.
    // The text is captured by reference, so it must outlive both steps.
    text.ChangeScale(Vec3(scale), Vec3(scale), exit.stay, [&text, scale, exit] {
        text.ChangeScale(Vec3(0, 0, scale), exit.shrink, [&text] { text.Deactivate(); });
    });
}

} // namespace

void ScoreObserver::Describe(Engine::Fields<ScoreObserver>& fields) {
    fields.Add("scoreText", &ScoreObserver::scoreText).Add("addScoreTextSpawner", &ScoreObserver::addScoreTextSpawner);
}

// Fills in just what is still empty, so a second call makes nothing new.
void ScoreObserver::Preapre() {
    if (!scoreText) {
        scoreText = AddText("VelmoraPrefabs/uGUI/CurrentScoreText", PanelType::Game, ScorePlace);
    }
    if (!addScoreTextSpawner) {
        const Engine::Placement onPanel{.parent = PanelSwitcher::Instance().GetPanel(PanelType::Game)->Owner()};
        addScoreTextSpawner = Engine::Template<Spawner>("VelmoraPrefabs/uGUI/Spawner").Instantiate(onPanel);
        // Only a spawner made here is told what to spawn; one that data supplies is used as it is.
        addScoreTextSpawner->Init(ObjectType::Null, Engine::Template<>("VelmoraPrefabs/uGUI/AddScoreText"));
    }
}

void ScoreObserver::Notify() {
    scoreText->UpdateText(std::to_string(ScoreManager::Instance().CurrentScore()));
}

void ScoreObserver::Notify(Vec3 worldPosition) {
    Notify();
    if (const auto text = ShowGain(worldPosition, {})) {
        // Set straight, because a text that had shown a message before would still carry its tilt.
        text->Rotate(Vec3(0));
        StayThenLeave(*text, 1, PlainExit);
    }
}

void ScoreObserver::Notify(Vec3 worldPosition, std::string_view message) {
    Notify();
    if (const auto text = ShowGain(worldPosition, message)) {
        text->MovePosition(text->MyAnchoredPos() + MessageRise, MessageRiseDuration);
        text->Rotate(Vec3(0, 0, Engine::Random::Shared().Range(-GreatestTilt, GreatestTilt)));
        StayThenLeave(*text, MessageScale, MessageExit);
    }
}

Engine::Ref<TextParts> ScoreObserver::ShowGain(Vec3 worldPosition, std::string_view message) {
    const int gain = ScoreManager::Instance().AdditionalScore();
    // No text is spawned for a gain of 0, and the callers test for the empty result; the score
    // itself has been redrawn by then.
    if (gain == 0) {
        return {};
    }
    const auto text = addScoreTextSpawner->Spawn()->GetComponent<TextParts>();
    text->Activate();
    // A gain of 50 reads "+50" alone, or has the message on a line above it.
    text->Show(message.empty() ? fmt::format("+{}", gain) : fmt::format("{}\n+{}", message, gain));
    text->MovePosition(Vec2(Engine::Camera::Main()->WorldToScreenPoint(worldPosition)));
    return text;
}

void BestScoreObserver::Describe(Engine::Fields<BestScoreObserver>& fields) {
    fields.Add("scoreText", &BestScoreObserver::scoreText);
}

void BestScoreObserver::OnCreate() {
    if (!scoreText) {
        scoreText = AddText("VelmoraPrefabs/uGUI/BestScoreText", PanelType::Title, BestScorePlace);
    }
}

void BestScoreObserver::Notify() {
    // The label and the number are joined directly, so any space between them has to come from the
    // localized label.
    scoreText->UpdateText(LangLocalizer::Loc(scoreText->LanguageKey()) +
                          std::to_string(ScoreManager::Instance().CurrentBestScore()));
}

} // namespace Velmora
