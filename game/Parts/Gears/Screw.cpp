/*
 * Animates a screw: Fix drops running tweens and turns from 0 to 180 degrees, while Release adds
 * 90 to the current angle, so 180 becomes 270.
 */
#include "game/Parts/Gears/Screw.h"

void Screw::Fix(float duration) {
    StopAllTweens();
    UpdateLocalRotation(Vec3{0}, Vec3{0, 180, 0}, duration);
    ChangeScale(Vec3{0.75f, 0.85f, 0.75f}, Vec3{0.95f, 1, 0.95f}, duration / 2);
}

void Screw::Release(float duration, Velmora::Callback onFinish) {
    UpdateLocalRotation(Vec3{0, MyLocalRotation().y + 90, 0}, duration, std::move(onFinish));
}
