/*
 * Sizes and places the strip behind a banner. The height is chosen in density-independent pixels
 * from the service, device and screen, then converted to pixels. The manager's banner position
 * becomes an edge of the safe area, from which the inner cover grows inwards and the outer one
 * outwards. Showing the strip activates it, settles the colour, paints both covers and lays them
 * out.
 */
#include "sdk/Ads/UI/BannerBackground.h"

#include "engine/core/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Common/ScreenUtility.h"
#include "sdk/UI/DisplayMetricsUtil.h"
#include "sdk/UI/Layout/SafeAreaBounds.h"

namespace Zandrix::Ads::UI {

namespace {

namespace DisplayMetricsUtil = Zandrix::UI::DisplayMetricsUtil;

constexpr std::string_view InnerCover = "SafeAreaBounds/InnerCover";
constexpr std::string_view OuterCover = "SafeAreaBounds/OuterCover";

// In density-independent pixels.
constexpr int LowBanner = 32;
constexpr int PhoneBanner = 50;
constexpr int TabletBanner = 90;
constexpr int LowScreen = 400;
constexpr int PhoneScreen = 720;

// The checks run from special to general, so an iPad gets 90 in either orientation, before the
// rule for other non-Android devices is reached. On Android the screen's height decides: 640 dp is
// above 400 but not above 720, which gives 50.
int BannerHeightInDp() {
    const AdManager& ads = AdManager::Instance();
    if (!ads.ShouldUseDummyInterstitialAds() && ads.MediationType() == AdMediationType::MopubWaterfall) {
        return PhoneBanner;
    }
    const Platform::Os os = Engine::CurrentDevice().Info().os;
    if (os == Platform::Os::Ios && BannerBackground::IsIpad()) {
        return TabletBanner;
    }
    if (os != Platform::Os::Android) {
        return ScreenUtility::IsLandscape() ? LowBanner : PhoneBanner;
    }
    // The screen's height is in pixels, so the dp limits are converted before the comparison.
    const auto screenHeight = static_cast<float>(Engine::CurrentDevice().CurrentScreen().height);
    if (screenHeight <= DisplayMetricsUtil::DpToPx(LowScreen)) {
        return LowBanner;
    }
    return screenHeight <= DisplayMetricsUtil::DpToPx(PhoneScreen) ? PhoneBanner : TabletBanner;
}

/// The share of the safe area's height at which a banner stands.
float EdgeOf(AdPosition position) {
    if (position == AdPosition::Centered) {
        return 0.5f;
    }
    // This relies on the order of the enum: positions declared before `Centered` stand at the top
    // edge, 1, and later ones at the bottom edge, 0.
    return position < AdPosition::Centered ? 1 : 0;
}

// Both anchors share one height, so the size delta is the cover's real height. Across, they span 0
// to 1, so a delta of 0 means full width.
void StretchAcross(Engine::RectTransform& cover, float edge, float pivotY, float height) {
    cover.SetAnchors({0, edge}, {1, edge});
    cover.SetPivot({0.5f, pivotY});
    cover.SetSizeDelta({0, height});
    cover.SetAnchoredPosition({0, 0});
}

} // namespace

void BannerBackground::OnStart() {
    Engine::Scene::Instance().KeepAcrossLoads(Owner());
}

void BannerBackground::Show(Engine::Color value) {
    Owner().SetActive(true);
    color = value.a > 0 ? value : Engine::Color::White();
    Paint();
    DoLayout(CalcBannerHeight());
}

void BannerBackground::Paint() const {
    Cover(InnerCover).SetColor(color);
    Cover(OuterCover).SetColor(color);
}

void BannerBackground::DoLayout(float height) const {
    // The covers are anchored within the safe area, so its bounds must be up to date first.
    GetComponentBelow<Zandrix::UI::SafeAreaBounds>(Engine::Search::All)->ApplySafeArea();
    const AdPosition position = AdManager::Instance().BannerPosition();
    const float edge = EdgeOf(position);
    // Dividing by the scale factor turns pixels into canvas units: 150 pixels at a scale of 3 make
    // 50 units. With the pivot equal to the edge, the cover grows into the safe area.
    StretchAcross(Cover(InnerCover).MyRect(), edge, edge, height / Engine::Canvas::ScaleFactor());

    Engine::RectTransform& outer = Cover(OuterCover).MyRect();
    // A centred banner touches no edge, so there is nothing to fill beyond the safe area.
    outer.Owner().SetActive(position != AdPosition::Centered);
    // The opposite pivot makes this cover grow away from the safe area. It keeps the height it
    // already has.
    StretchAcross(outer, edge, 1 - edge, outer.SizeDelta().y);
}

float BannerBackground::CalcBannerHeight() {
    return DisplayMetricsUtil::DpToPx(BannerHeightInDp());
}

bool BannerBackground::IsIpad() {
    return Engine::CurrentDevice().Info().model.find("iPad") != std::string::npos;
}

// The child and its image must exist, since the result is dereferenced without a check.
Engine::Image& BannerBackground::Cover(std::string_view path) const {
    return *Owner().FindChild(path)->GetComponent<Engine::Image>();
}

} // namespace Zandrix::Ads::UI
