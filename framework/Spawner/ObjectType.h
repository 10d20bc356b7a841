#pragma once

namespace Velmora {

/// Which table an object's template is listed in.
enum class SpawnerType { MapObject = 0, Effect = 1, Scene = 2 };

/// The keys of the templates that the object putter can make.
enum class ObjectType {
    Null = 0,
    ConfettiEffect = 1,
    RockModel = 2,
    HumanModel = 3,
    ColorBall = 4,
    BrokenFloorEffect = 5,
    SpyModel = 6,
    BloodEffect = 7,
    ScrewModel = 8,
    ExplosionEffect = 9,
    FireEffect = 10,
    BearModel = 11,
    SniperModel = 12,
    MiniBomb = 13,
    WalkingSpyModel = 14,
    InholeEffect = 15,
    SharkModel = 16,
    BubbleEffect = 17,
    CoinEffect = 18,
    SplashEffect = 19,
    FireBall = 20,
    BreakBalloonEffect_red = 21,
    BreakBalloonEffect_blue = 22,
    BubbleBrustEffect = 23,
    PegBreakEffect = 24,
    BloodShowerEffect = 25,
    LandingWaterEffect = 26,
};

} // namespace Velmora
