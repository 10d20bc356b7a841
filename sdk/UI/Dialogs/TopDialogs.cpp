/*
 * Shows and hides the SDK's dialogs, fills in their localized texts and passes the player's
 * answers to callbacks. `Init` comes first, as it hides everything and connects the stars. The
 * consent and update dialogs share one object, so each showing sets height, texts and button
 * handler anew before `Open` makes it visible. In the rating dialog, star events run through
 * `SetRateScore` for the display, and a release ends in `HideRateDialog`, which hands over the
 * score. `rated` and `done` hold callbacks that are used once.
 */
#include "sdk/UI/Dialogs/TopDialogs.h"

#include "engine/core/scene/Scene.h"
#include "sdk/Store/StoreManager.h"
#include "sdk/UI/LocalizationManager.h"
#include "sdk/UI/UIExtensions.h"

namespace Zandrix::UI {

using namespace Engine;

namespace {

constexpr float ConsentDialogHeight = 900;
constexpr float UpdateDialogHeight = 600;
constexpr float AsianLineSpacing = 1.1f;

std::string Localized(std::string_view key) {
    return LocalizationManager::Instance().Get(key);
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, since an empty text is found at every position and
    // the loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void SetShown(const Ref<Component>& part, bool shown) {
    // A part that is not set is skipped, so `HideAll` also works where some dialogs are not
    // assigned.
    if (part) {
        part->Owner().SetActive(shown);
    }
}

/// Calls `accepted`, and then hides the dialog.
TopDialogs::Done Closing(Ref<RectTransform> dialog, TopDialogs::Done accepted) {
    // Only the dialog is switched off here; the shared background stays on. Both captures are
    // copies, because the button keeps this closure long after the call that made it.
    return [dialog, accepted = std::move(accepted)] {
        if (accepted) {
            accepted();
        }
        SetShown(dialog, false);
    };
}

} // namespace

void TopDialogs::Describe(Fields<TopDialogs>& fields) {
    fields.Add("background", &TopDialogs::background)
        .Add("backgroundButton", &TopDialogs::backgroundButton)
        .Add("indicatior", &TopDialogs::indicatior)
        .Add("linkColor", &TopDialogs::linkColor)
        .Add("iconDialog", &TopDialogs::iconDialog)
        .Add("iconDialogDescriptionLabel", &TopDialogs::iconDialogDescriptionLabel)
        .Add("iconDialogButton", &TopDialogs::iconDialogButton)
        .Add("iconDialogButtonLabel", &TopDialogs::iconDialogButtonLabel)
        .Add("preCMP", &TopDialogs::preCMP)
        .Add("preCMPDescriptionLabel", &TopDialogs::preCMPDescriptionLabel)
        .Add("preCMPButton", &TopDialogs::preCMPButton)
        .Add("preCMPButtonLabel", &TopDialogs::preCMPButtonLabel)
        .Add("rate", &TopDialogs::rate)
        .Add("rateTitleLabel", &TopDialogs::rateTitleLabel)
        .Add("ratedStars", &TopDialogs::ratedStars);
}

void TopDialogs::Init() {
    // The object outlives scene changes, and so do the star subscriptions below. They are added on
    // each call, so `Init` is meant to run once.
    Scene::Instance().KeepAcrossLoads(Owner());
    HideAll();
    for (const Ref<RateStar>& star : ratedStars) {
        if (star) {
            star->onPointerEnter.Subscribe(*this, [this](int index) { OnPointerEnterAtStar(index); });
            star->onPointerExit.Subscribe(*this, [this](int index) { OnPointerExitAtStar(index); });
            star->onPointerDown.Subscribe(*this, [this](int index) { OnPointerDownAtStar(index); });
            star->onPointerUp.Subscribe(*this, [this](int index) { OnPointerUpAtStar(index); });
        }
    }
}

// Changes only what is visible: callbacks waiting in `rated` and `done` stay where they are.
void TopDialogs::HideAll() {
    HideIndicator();
    SetShown(preCMP, false);
    SetShown(iconDialog, false);
    SetShown(rate, false);
}

void TopDialogs::ShowBackground() {
    SetShown(background, true);
}

void TopDialogs::ShowIndicator() {
    ShowBackground();
    SetShown(indicatior, true);
}

void TopDialogs::HideIndicator() {
    SetShown(indicatior, false);
    // `HideAll` relies on this line to remove the background, which it does not touch itself.
    SetShown(background, false);
}

void TopDialogs::ShowPreCMPDialog(Done accepted) {
    SetPreCMPDialogLabels(Localized(KeyForCmpDescription), Localized(KeyForTermsOfService),
                          Localized(KeyForPrivacyPolicy), Localized(KeyForCmpAccept));
    Open(*preCMP, *preCMPButton, Closing(preCMP, std::move(accepted)));
}

void TopDialogs::ShowConsentDialog(Done accepted) {
    // The update dialog may have left its own height on the shared object.
    UIExtensions::SetDeltaHeight(*iconDialog, ConsentDialogHeight);
    SetConsentDialogLabels(Localized(KeyForBaseDesc), Localized(KeyForTermsOfService), Localized(KeyForPrivacyPolicy),
                           Localized(KeyForBaseAccept));
    Open(*iconDialog, *iconDialogButton, Closing(iconDialog, std::move(accepted)));
}

void TopDialogs::ShowUpdateDialog() {
    UIExtensions::SetDeltaHeight(*iconDialog, UpdateDialogHeight);
    SetUpdateDialogLabels(Localized(KeyForUpdateDescription), Localized(KeyForUpdateButton));
    // Not wrapped in `Closing`, so the dialog is still there when the player comes back from the
    // store without updating.
    Open(*iconDialog, *iconDialogButton, [] { Store::StoreManager::Instance().OpenStorePage(); });
}

void TopDialogs::Open(RectTransform& dialog, Button& button, Done onClick) {
    // Handlers add up, and the button may have served another dialog. Without this, a tap on the
    // update button could also run an old consent callback.
    button.onClick.Clear();
    button.onClick.Subscribe(std::move(onClick));
    // Removes what `ShowRateDialog` left on the background, so that a tap beside this dialog does
    // not cancel a rating.
    backgroundButton->onClick.Clear();
    ShowBackground();
    SetShown(dialog, true);
}

void TopDialogs::ShowPreATTDialog(Done accepted) {
    ShowBackground();
    ShowATTDialog(std::move(accepted));
}

void TopDialogs::ShowATTDialog(Done finished) {
    // Stored first and then completed at once, so this call and the two message handlers below
    // share one path to the callback.
    done = std::move(finished);
    CompleteTrackingDialog();
}

void TopDialogs::_OnCocentedPreATTDialog(std::string_view /*message*/) {
    CompleteTrackingDialog();
}

void TopDialogs::_OnHidATTDialog(std::string_view /*message*/) {
    CompleteTrackingDialog();
}

void TopDialogs::CompleteTrackingDialog() {
    // The member is emptied before the call. A second report then finds nothing to run, and a
    // callback that starts another tracking dialog does not have its new `done` wiped afterwards.
    if (const Done pending = std::exchange(done, nullptr)) {
        pending();
    }
}

void TopDialogs::ShowRateDialog(Rated onRated, Done canceled) {
    SetRateDialogLabel(Localized(KeyForRateTitle));
    for (const Ref<RateStar>& star : ratedStars) {
        if (star) {
            // The stars still show the score of the last time the dialog was open.
            star->Reset();
        }
    }
    rated = std::move(onRated);
    // Drops the cancel callback of an earlier showing, which would otherwise run together with the
    // new one.
    backgroundButton->onClick.Clear();
    backgroundButton->onClick.Subscribe([this] { SetShown(rate, false); });
    backgroundButton->onClick.Subscribe(std::move(canceled));
    ShowBackground();
    SetShown(rate, true);
}

void TopDialogs::HideRateDialog(int score) {
    SetShown(rate, false);
    // Taken out before the call, as in `CompleteTrackingDialog`, so one showing reports at most
    // one score. The background is left on for the callback's side to deal with.
    if (const Rated pending = std::exchange(rated, nullptr)) {
        pending(score);
    }
}

void TopDialogs::SetRateScore(int score, bool animate) {
    score = std::clamp(score, MinRateScore, MaxRateScore);
    for (const Ref<RateStar>& star : ratedStars) {
        if (star) {
            // Indexes count from 0 and scores from 1. A score of 3 turns on the stars 0, 1 and 2
            // and turns off 3 and 4; a score of 0 turns them all off.
            star->Index() + 1 > score ? star->TurnOff() : star->TurnOn(animate);
        }
    }
}

void TopDialogs::OnPointerUpAtStar(int index) {
    // Lights the stars up to the released one, then reports the same number: index 4 gives a score
    // of 5.
    SetRateScore(index + 1, true);
    HideRateDialog(index + 1);
}

void TopDialogs::SetPreCMPDialogLabels(std::string_view desc, std::string_view terms, std::string_view pp,
                                       std::string_view accept) {
    SetDescription(*preCMPDescriptionLabel, desc, terms, pp);
    preCMPButtonLabel->SetText(accept);
}

void TopDialogs::SetConsentDialogLabels(std::string_view desc, std::string_view terms, std::string_view pp,
                                        std::string_view accept) {
    SetDescription(*iconDialogDescriptionLabel, desc, terms, pp);
    iconDialogButtonLabel->SetText(accept);
}

void TopDialogs::SetUpdateDialogLabels(std::string_view desc, std::string_view button) {
    SetDescription(*iconDialogDescriptionLabel, desc, {}, {});
    iconDialogButtonLabel->SetText(button);
}

void TopDialogs::SetRateDialogLabel(std::string_view title) {
    rateTitleLabel->SetText(title);
}

void TopDialogs::SetDescription(RegexHypertext& label, std::string_view desc, std::string_view terms,
                                std::string_view pp) const {
    // The texts may hold a backslash followed by "n" as two characters, which become a real line
    // break. The app's name goes in before the spaces are replaced below, so spaces inside the
    // name are treated like the rest.
    const std::string text =
        Replaced(Replaced(std::string(desc), "\\n", "\n"), "{app_name}", CurrentDevice().Info().appName);
    label.SetText(StringExtensions::ReplaceSpaceIfAsianLanguage(text));
    // Set in both cases, since the label may still have the spacing of a language used before.
    label.SetLineSpacing(LocalizationManager::IsAsianLanguage(LocalizationManager::GetLanguage()) ? AsianLineSpacing
                                                                                                  : 1);

    // A link's text gets the same kind of space as the description, or it would not be found there.
    const auto patternOf = [](std::string_view link) {
        // The link's text is used as a pattern, so characters with a special meaning there, such
        // as a full stop or a parenthesis, have to be escaped to stand for themselves.
        return RegexHypertext::Escape(StringExtensions::ReplaceSpaceIfAsianLanguage(link));
    };
    // The label is used again at the next showing, and without this each one would add its links
    // to the earlier ones.
    label.RemoveListeners();
    label.OnClick(patternOf(terms), linkColor, [](const std::string&) { Store::StoreManager::OpenTermsOfService(); });
    label.OnClick(patternOf(pp), linkColor, [](const std::string&) { Store::StoreManager::OpenPrivacyPolicy(); });
}

} // namespace Zandrix::UI
