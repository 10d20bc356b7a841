#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/HouseAd.h"

namespace Services {

/// The parts that a banner and a full-screen ad have in common.
class HouseAdView : public Engine::Component {
public:
    static void Describe(Engine::Fields<HouseAdView>& fields);

    void ShowNextAd();

    std::function<void()> onClicked;

private:
    void Click();

    Engine::Ref<Engine::Image> ground; ///< Takes the ad's colour.
    Engine::Ref<Engine::Image> picture;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> slogan;
    Engine::Ref<Engine::Text> mark; ///< Says that this is an ad.
    HouseText markText;
};

} // namespace Services
