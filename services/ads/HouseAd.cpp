/*
 * Reads the house ads and their translated texts from data, and hands the ads out in turn. A text
 * without English or a table without ads is refused on reading, and the lookups rely on that.
 */
#include "services/ads/HouseAd.h"

#include "engine/core/App.h"

namespace Services {

void HouseText::Read(const Engine::Reader& reader) {
    byLanguage = reader.As<std::map<std::string, std::string>>();
    if (!byLanguage.contains("en")) {
        reader.Fail("needs an English text under \"en\"");
    }
}

const std::string& HouseText::Get() const {
    const auto found = byLanguage.find(Engine::CurrentDevice().Info().language);
    return found != byLanguage.end() ? found->second : byLanguage.at("en");
}

void HouseAd::Describe(Engine::Fields<HouseAd>& fields) {
    fields.Add("title", &HouseAd::title)
        .Add("slogan", &HouseAd::slogan)
        .Add("picture", &HouseAd::picture)
        .Add("color", &HouseAd::color);
}

const HouseAd& HouseAds::Next() {
    HouseAds& table = *Engine::Resources::Instance().Load<HouseAds>("tables/HouseAds");
    // One counter serves banners and full-screen cards alike: with three ads the indexes run 0, 1,
    // 2, 0. An empty table would make this a division by zero.
    return table.ads[table.shownCount++ % table.ads.size()];
}

void HouseAds::Read(const Engine::Reader& reader) {
    ads = reader.As<std::vector<HouseAd>>();
    if (ads.empty()) {
        reader.Fail("needs at least one ad");
    }
}

} // namespace Services
