#pragma once

#include "engine/core/math/Color.h"
#include "framework/Common/SingletonComponent.h"
#include "framework/Common/Tween.h"

namespace Velmora {

class ImageParts;

/// Fades the whole screen from or to a colour.
class FadeManager : public SingletonComponent<FadeManager> {
public:
    static void Describe(Engine::Fields<FadeManager>& fields);

    void OnCreate() override;

    /// From `color` to clear; the cover is then hidden.
    void FadeIn(Engine::Color color, float duration, Callback onFinish = {});
    /// From clear to `color`. The cover takes every tap from the start.
    void FadeOut(Engine::Color color, float duration, Callback onFinish = {});
    /// Changes only the cover's colour, not whether it is shown or takes taps.
    void FadeOut(Engine::Color startColor, Engine::Color endColor, float duration, Callback onFinish = {});

private:
    Engine::Ref<ImageParts> background; ///< Covers the screen. Made on the canvas when the scene has none.
};

} // namespace Velmora
