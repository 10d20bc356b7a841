/*
 * Swings an object along its local z axis in an endless routine.
 */
#include "game/UI/Play/HelpImage.h"

#include "game/Common/Tweens/LerpUtil.h"

Engine::Routine HelpImage::Bob() {
    constexpr Engine::Vec3 Swing{0, 0, 0.035f};
    // Both ends are fixed before the loop, so the swing cannot drift. It spans 0.07, taking 0.25 s
    // one way and 0.5 s back.
    const Engine::Vec3 low = Owner().LocalPosition() - Swing;
    const Engine::Vec3 high = Owner().LocalPosition() + Swing;
    while (true) {
        co_await LerpUtil::Lerp(0.25f,
                                [&](float progress) { Owner().SetLocalPosition(Engine::Lerp(low, high, progress)); });
        co_await LerpUtil::LerpSignInOut(
            0.5f, [&](float progress) { Owner().SetLocalPosition(Engine::Lerp(high, low, progress)); });
    }
}
