#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/scene/Component.h"

class Background;
class BaseStage;

/// What stands around every stage: a background box in one of two sizes, and the camera that frames it.
class StageEnviroment : public Engine::Component {
public:
    enum class Scale { Default = 0, Large = 1 };

    static void Describe(Engine::Fields<StageEnviroment>& fields);
    static constexpr float CameraDistance(Scale scale) { return scale == Scale::Large ? 15 : 12; }

    Background& CurrentBackground() const { return scaleType == Scale::Large ? *largeBackground : *defaultBackground; }
    /// From now on the colours follow the group and not the level.
    void EnableGroupingMode() { groupingMode = true; }

    /// Frames and colours the box for a new stage.
    void UpdateScale(Scale scale, bool isBonusStage);
    void UpdateDafault() { Frame(Scale::Default); }
    void UpdateLarge() { Frame(Scale::Large); }
    void Put(BaseStage& /*stage*/, int /*groupId*/) {}

    /// Moves the camera from one distance to another.
    Engine::Routine Dolly(float duration, const Engine::Curve& curve, float startDistance, float endDistance);

private:
    void Frame(Scale scale);

    Engine::Ref<Background> defaultBackground;
    Engine::Ref<Background> largeBackground;

    Scale scaleType = Scale::Default;
    bool playingFirstStage = true;
    bool groupingMode = false;
};
