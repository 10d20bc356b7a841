/*
 * Fills the pre-ads dialog with text and brings in its mascot. OnCreate takes the font for the
 * current language from the environment; OnShown then activates the object, writes the labels in
 * that language and starts the slide.
 */
#include "framework/Ads/CranvoxPreAdsDialogAnimation.h"

#include "framework/Color/EnvironmentManager.h"
#include "framework/Common/LangLocalizer.h"
#include "sdk/Common/ComponentExtensions.h"

#include <cmath>

namespace {

namespace LangLocalizer = Velmora::LangLocalizer;

constexpr float SlideSeconds = 1;
constexpr float SlideFromX = -192;
constexpr float SlideToX = -128;
constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f};

} // namespace

void CranvoxPreAdsDialogAnimation::Describe(Engine::Fields<CranvoxPreAdsDialogAnimation>& fields) {
    fields.Add("ondrelleBackground", &CranvoxPreAdsDialogAnimation::ondrelleBackground)
        .Add("ondrelle", &CranvoxPreAdsDialogAnimation::ondrelle)
        .Add("mainLabel", &CranvoxPreAdsDialogAnimation::mainLabel)
        .Add("subLabel", &CranvoxPreAdsDialogAnimation::subLabel);
}

void CranvoxPreAdsDialogAnimation::OnCreate() {
    const auto& environment = EnvironmentManager::Instance().MyEnvironment();
    // Without an environment, or without a font for the language, the labels keep the fonts they
    // already have.
    if (!environment) {
        return;
    }
    if (const auto& font = environment->GetFont(LangLocalizer::CurrentLanguage())) {
        mainLabel->SetFont(font);
        subLabel->SetFont(font);
    }
}

void CranvoxPreAdsDialogAnimation::OnShown(Zandrix::Ads::AdType /*type*/, float /*delay*/) {
    Owner().SetActive(true);
    SetLabels();
    ShowOndrelle();
}

void CranvoxPreAdsDialogAnimation::SetLabels() const {
    switch (LangLocalizer::CurrentLanguage()) {
    case LangLocalizer::Language::ChineseSimplified:
        mainLabel->SetText("广告时间");
        subLabel->SetText("这些广告帮助我们保持这个应用的免费使用。");
        break;
    case LangLocalizer::Language::Japanese:
        mainLabel->SetText("広告タイム");
        subLabel->SetText("このアプリを無料で遊べるようにするための広告です。");
        break;
    default:
        mainLabel->SetText("Ad Break");
        subLabel->SetText("These ads help keep this app free-to-play.");
        break;
    }
}

void CranvoxPreAdsDialogAnimation::ShowOndrelle() {
    const auto slide = [this](float elapsed) {
        // A cubic ease-out: at 0.5 s progress is 1 - 0.5 * 0.5 * 0.5 = 0.875, so x has already
        // gone from -192 to -136. The same value serves as the mascot's alpha.
        const float progress = 1 - std::pow(1 - elapsed / SlideSeconds, 3.f);
        Engine::Vec3 position = ondrelleBackground->Owner().LocalPosition();
        position.x = Engine::Lerp(SlideFromX, SlideToX, progress);
        ondrelleBackground->Owner().SetLocalPosition(position);
        ondrelle->SetColor(Grey.WithAlpha(progress));
    };
    // The last argument applies the slide at its full length, which gives exactly x = -128 and
    // full alpha whatever time the updates reached. It holds its own copy of the lambda, since the
    // local is gone once this method returns.
    Zandrix::DoOnEveryUpdate(*this, SlideSeconds, slide, [slide] { slide(SlideSeconds); });
}
