#pragma once

#include "engine/ui/input/Button.h"
#include "sdk/UI/Dialogs/FadingGroup.h"
#include "sdk/UI/Dialogs/RateStar.h"
#include "sdk/UI/Hypertext/RegexHypertext.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Zandrix::UI {

/// The SDK's dialogs. Each is on or off by itself; the dimmed background is shared, and stays until `HideAll`.
class TopDialogs : public Engine::Component {
public:
    using Done = std::function<void()>;
    using Rated = std::function<void(int)>;

    static constexpr std::string_view KeyForTermsOfService = "zandrix.consent.terms";
    static constexpr std::string_view KeyForPrivacyPolicy = "zandrix.consent.pp";
    static constexpr std::string_view KeyForCmpDescription = "zandrix.consent.cmp.desc";
    static constexpr std::string_view KeyForCmpAccept = "zandrix.consent.cmp.accept";
    static constexpr std::string_view KeyForBaseDesc = "zandrix.consent.base.desc";
    static constexpr std::string_view KeyForBaseAccept = "zandrix.consent.base.accept";
    static constexpr std::string_view KeyForUpdateDescription = "zandrix.update.desc";
    static constexpr std::string_view KeyForUpdateButton = "zandrix.update.update";
    static constexpr std::string_view KeyForAttTitle = "zandrix.consent.preatt.title";
    static constexpr std::string_view KeyForAttDescription = "zandrix.consent.preatt.desc";
    static constexpr std::string_view KeyForAttContinue = "zandrix.consent.preatt.accept";
    static constexpr std::string_view KeyForRateTitle = "zandrix.rate.title";
    static constexpr int MinRateScore = 0;
    static constexpr int MaxRateScore = 5;

    static void Describe(Engine::Fields<TopDialogs>& fields);

    void Init();
    void HideAll();
    void ShowBackground();
    void ShowIndicator();
    void HideIndicator();

    /// Comes before the consent platform's form.
    void ShowPreCMPDialog(Done accepted);
    void ShowConsentDialog(Done accepted);
    /// Its button opens the store page. It cannot be closed.
    void ShowUpdateDialog();

    // This platform has no tracking permission to ask for, so both complete at once.
    void ShowPreATTDialog(Done accepted);
    void ShowATTDialog(Done finished);
    // Where a platform's own tracking dialogs report back.
    void _OnCocentedPreATTDialog(std::string_view message);
    void _OnHidATTDialog(std::string_view message);

    /// A tap on the background cancels it.
    void ShowRateDialog(Rated onRated, Done canceled);
    void HideRateDialog(int score);
    void SetRateScore(int score, bool animate);
    void OnPointerDownAtStar(int index) { SetRateScore(index + 1, true); }
    void OnPointerEnterAtStar(int index) { SetRateScore(index + 1, true); }
    void OnPointerExitAtStar(int /*index*/) {}
    void OnPointerUpAtStar(int index);

    // Wherever `terms` and `pp` stand in `desc`, they link to the terms of service and the privacy policy.
    void SetPreCMPDialogLabels(std::string_view desc, std::string_view terms, std::string_view pp,
                               std::string_view accept);
    void SetConsentDialogLabels(std::string_view desc, std::string_view terms, std::string_view pp,
                                std::string_view accept);
    void SetUpdateDialogLabels(std::string_view desc, std::string_view button);
    void SetRateDialogLabel(std::string_view title);

private:
    void SetDescription(RegexHypertext& label, std::string_view desc, std::string_view terms,
                        std::string_view pp) const;
    /// Shows a dialog that only its button answers.
    void Open(Engine::RectTransform& dialog, Engine::Button& button, Done onClick);
    void CompleteTrackingDialog();

    Engine::Ref<FadingGroup> background;
    Engine::Ref<Engine::Button> backgroundButton;
    Engine::Ref<Engine::RectTransform> indicatior;
    Engine::Color linkColor{0.1953125f, 0.39453125f, 0.7890625f, 1};

    Engine::Ref<Engine::RectTransform> iconDialog; ///< Serves as the consent dialog and as the update dialog.
    Engine::Ref<RegexHypertext> iconDialogDescriptionLabel;
    Engine::Ref<Engine::Button> iconDialogButton;
    Engine::Ref<Engine::Text> iconDialogButtonLabel;

    Engine::Ref<Engine::RectTransform> preCMP;
    Engine::Ref<RegexHypertext> preCMPDescriptionLabel;
    Engine::Ref<Engine::Button> preCMPButton;
    Engine::Ref<Engine::Text> preCMPButtonLabel;

    Engine::Ref<Engine::RectTransform> rate;
    Engine::Ref<Engine::Text> rateTitleLabel;
    std::vector<Engine::Ref<RateStar>> ratedStars;

    Done done; ///< Of a tracking dialog.
    Rated rated;
};

} // namespace Zandrix::UI
