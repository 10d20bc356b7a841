#pragma once

#include "engine/core/scene/Component.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zandrix::Ads::UI {

/// A coloured strip behind the banner, for a service that draws none: one cover inside the safe area, and one that
/// runs on from there to the edge of the screen.
class BannerBackground : public Engine::Component {
public:
    static void Describe(Engine::Fields<BannerBackground>& fields) { fields.Add("color", &BannerBackground::color); }

    /// A colour with no alpha counts as white.
    void Show(Engine::Color value);
    void Hide() { Owner().SetActive(false); }
    void Paint() const;
    /// Places the covers at the manager's banner position. `height` is in pixels.
    void DoLayout(float height) const;

    /// Pixels.
    static float CalcBannerHeight();
    static bool IsIpad();

private:
    void OnStart() override;

    Engine::Image& Cover(std::string_view path) const;

    Engine::Color color = Engine::Color::White();
};

} // namespace Zandrix::Ads::UI
