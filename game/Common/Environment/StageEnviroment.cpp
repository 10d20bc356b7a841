/*
 * Frames and colours the surroundings of a stage. UpdateScale shows the box of the right size,
 * puts the camera at its distance and then has that box painted by group, bonus or level. Dolly
 * moves the camera along the same axis over time.
 */
#include "game/Common/Environment/StageEnviroment.h"

#include "engine/render/Camera.h"
#include "framework/Common/Tween.h"
#include "game/Common/Environment/Background.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/World.h"

namespace {

void PlaceCamera(float distance) {
    Engine::Camera::Main()->Owner().SetPosition(World::TowardCamera * distance);
}

} // namespace

void StageEnviroment::Describe(Engine::Fields<StageEnviroment>& fields) {
    fields.Add("defaultBackground", &StageEnviroment::defaultBackground)
        .Add("largeBackground", &StageEnviroment::largeBackground);
}

void StageEnviroment::UpdateScale(Scale scale, bool isBonusStage) {
    // The flag makes the first stage get framed even when its scale equals the initial Default;
    // later stages are framed only when the scale changes.
    if (std::exchange(playingFirstStage, false) || scale != scaleType) {
        Frame(scale);
        // Must be set before the colouring below, because CurrentBackground picks the box by
        // scaleType and would otherwise paint the hidden one.
        scaleType = scale;
    }
    // Grouping outranks the bonus flag: a bonus stage inside a group takes the group's colours.
    if (groupingMode) {
        CurrentBackground().UpdateColor(ThisStageManager::GetInstance().CurrentGroupId());
    } else if (isBonusStage) {
        CurrentBackground().UpdateColorOfBonus();
    } else {
        CurrentBackground().UpdateColor();
    }
}

void StageEnviroment::Frame(Scale scale) {
    defaultBackground->Owner().SetActive(scale == Scale::Default);
    largeBackground->Owner().SetActive(scale == Scale::Large);
    PlaceCamera(CameraDistance(scale));
}

Engine::Routine StageEnviroment::Dolly(float duration, const Engine::Curve& curve, float startDistance,
                                       float endDistance) {
    return Velmora::RunTween({duration},
                             [=](float rate) { PlaceCamera(Velmora::Along(curve, rate, startDistance, endDistance)); });
}
