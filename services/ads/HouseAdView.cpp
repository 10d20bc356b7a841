/*
 * Fills the parts of an ad from the next house ad and passes clicks on to the handler, if there is
 * one. Each `ShowNextAd` uses up a turn and picks the texts for the language the device has at
 * that moment.
 */
#include "services/ads/HouseAdView.h"

namespace Services {

void HouseAdView::Describe(Engine::Fields<HouseAdView>& fields) {
    fields.Add("ground", &HouseAdView::ground)
        .Add("picture", &HouseAdView::picture)
        .Add("title", &HouseAdView::title)
        .Add("slogan", &HouseAdView::slogan)
        .Add("mark", &HouseAdView::mark)
        .Add("markText", &HouseAdView::markText)
        .Action("Click", &HouseAdView::Click);
}

void HouseAdView::ShowNextAd() {
    const HouseAd& ad = HouseAds::Next();
    ground->SetColor(ad.color);
    picture->SetSprite(ad.picture);
    title->SetText(ad.title.Get());
    slogan->SetText(ad.slogan.Get());
    mark->SetText(markText.Get());
}

void HouseAdView::Click() {
    if (onClicked) {
        onClicked();
    }
}

} // namespace Services
