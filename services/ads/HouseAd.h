#pragma once

#include "engine/core/data/Resources.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Services {

/// A text in several languages. In data: `{ "en": "Ad", "ja": "広告" }`, where English must be there.
class HouseText {
public:
    void Read(const Engine::Reader& reader);

    /// In the device's language, else in English.
    const std::string& Get() const;

private:
    std::map<std::string, std::string> byLanguage{{"en", ""}};
};

/// One of our own ads, which the local ad services show in place of paid ones.
struct HouseAd {
    static void Describe(Engine::Fields<HouseAd>& fields);

    HouseText title;
    HouseText slogan;
    Engine::Asset<Engine::Sprite> picture; ///< Square.
    Engine::Color color;                   ///< Behind white text.
};

/// All house ads, from "tables/HouseAds". They take turns.
class HouseAds {
public:
    /// Throws `DataError` when the table is wrong.
    static const HouseAd& Next();

    void Read(const Engine::Reader& reader);

private:
    std::vector<HouseAd> ads;
    std::size_t shownCount = 0;
};

} // namespace Services
