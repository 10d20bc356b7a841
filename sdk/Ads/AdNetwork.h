#pragma once

namespace Zandrix::Ads {

/// The ad networks that a user may consent to one by one. Revenue records name their network as free text.
enum class AdNetwork {
    Unknown = 0,
    AdColony = 1,
    AppLovin = 2,
    BidMachine = 3,
    Chartboost = 4,
    Criteo = 5,
    CSJ = 6,
    DTExchange = 7,
    Facebook = 8,
    GoogleAdManager = 9,
    GoogleAdMob = 10,
    HyprMX = 11,
    InMobi = 12,
    ironSource = 13,
    LiftoffMonetize = 14,
    LINE = 15,
    LinkedIn = 16,
    Maio = 17,
    Mintegral = 18,
    MobileFuse = 19,
    myTarget = 20,
    Nend = 21,
    Ogury = 22,
    Pangle = 23,
    Smaato = 24,
    Tapjoy = 25,
    Tencent = 26,
    UnityAds = 27,
    Verve = 28,
    Yandex = 29,
};

} // namespace Zandrix::Ads
