/*
 * Shows a house ad over the game as a component made from a template. Opening refuses a second
 * card, builds the new one and then attaches its callbacks, while enabling and disabling the
 * component hold and release the game. Each frame adds to the age, from which the countdown, the
 * ring, the buttons and the motion are derived. Closing destroys the card and then tells the
 * caller.
 */
#include "services/ads/HouseAdCard.h"

#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Template.h"

#include <cmath>

namespace Services {

namespace {

constexpr float SwayDegrees = 4;
constexpr float SwayRadiansPerSecond = 2;
constexpr float TurnDegreesPerSecond = -8;

void CoverGame(bool covers) {
    Engine::Time::SetHeld(covers);
    Engine::Input::Instance().SetReserved(covers);
}

} // namespace

void HouseAdCard::Describe(Engine::Fields<HouseAdCard>& fields) {
    fields.Include<HouseAdView>()
        .Add("interstitialSeconds", &HouseAdCard::interstitialSeconds)
        .Add("rewardedSeconds", &HouseAdCard::rewardedSeconds)
        .Add("closeButton", &HouseAdCard::closeButton)
        .Add("countdown", &HouseAdCard::countdown)
        .Add("secondsLeft", &HouseAdCard::secondsLeft)
        .Add("ring", &HouseAdCard::ring)
        .Add("swaying", &HouseAdCard::swaying)
        .Add("turning", &HouseAdCard::turning)
        .Add("rewardNote", &HouseAdCard::rewardNote)
        .Add("rewardLabel", &HouseAdCard::rewardLabel)
        .Add("keepWatchingText", &HouseAdCard::keepWatchingText)
        .Add("rewardedText", &HouseAdCard::rewardedText)
        .Action("Close", &HouseAdCard::Close);
}

std::optional<std::string> HouseAdCard::Open(Callbacks callbacks) {
    if (Engine::Scene::Instance().FindComponent<HouseAdCard>()) {
        return "Another ad is on the screen.";
    }
    Engine::Ref<HouseAdCard> card;
    try {
        card = Engine::Template<HouseAdCard>("templates/ads/HouseAdCard").Instantiate();
        card->ShowNextAd();
    } catch (const Engine::DataError& error) {
        Engine::LogException(nullptr, error);
        // The card exists already if `ShowNextAd` threw, and must not stay on the screen. If
        // `Instantiate` threw, the reference is null.
        Engine::Destroy(Engine::Ref<Engine::SceneObject>(card ? &card->Owner() : nullptr));
        return error.what();
    }
    Engine::Scene::Instance().KeepAcrossLoads(card->Owner());
    // Copied before the next line moves the callbacks away.
    card->onClicked = callbacks.clicked;
    card->callbacks = std::move(callbacks);
    // Must follow the callbacks, since `Duration` depends on whether `rewarded` is set.
    card->ShowProgress();
    return std::nullopt;
}

void HouseAdCard::OnEnable() {
    CoverGame(true);
}

void HouseAdCard::OnDisable() {
    CoverGame(false);
}

void HouseAdCard::OnUpdate() {
    // Taken before the age grows, so that the reward is paid only in the frame that crosses the
    // end: from 4.99 to 5.01 of 5 seconds it is paid, from 5.01 on `wasOver` is true.
    const bool wasOver = IsOver();
    // Game time is held while the card is open and would never bring the end.
    age += Engine::Time::RealDelta();
    if (IsOver() && !wasOver && callbacks.rewarded) {
        callbacks.rewarded();
    }
    ShowProgress();
}

void HouseAdCard::ShowProgress() const {
    const bool isRewarded = static_cast<bool>(callbacks.rewarded);
    closeButton->SetActive(isRewarded || IsOver());
    countdown->SetActive(!IsOver());
    // Rounded up: at age 3.8 of 5 the label reads 2, and the ring below is 0.24 full.
    secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(Duration() - age))));
    ring->SetFillAmount(IsOver() ? 0 : 1 - age / Duration());
    rewardNote->SetActive(isRewarded);
    rewardLabel->SetText((IsOver() ? rewardedText : keepWatchingText).Get());
    swaying->SetLocalEulerAngles({0, 0, SwayDegrees * std::sin(age * SwayRadiansPerSecond)});
    turning->SetLocalEulerAngles({0, 0, age * TurnDegreesPerSecond});
}

void HouseAdCard::Close() {
    // Copied out, so that the call below does not depend on a member of the destroyed card. It is
    // called without a test, so `Open` needs `closed` to be set.
    const auto closed = callbacks.closed;
    Engine::Destroy(Engine::Ref<Engine::SceneObject>(Owner()));
    closed();
}

} // namespace Services
