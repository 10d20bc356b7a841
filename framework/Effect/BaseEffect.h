#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "framework/Common/Tween.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Velmora {

/// The particle system on its own object, as the game plays it.
class BaseEffect : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> MyEffect() const { return myEffect; }
    void SetMyEffect(Engine::Ref<Engine::ParticleSystem> effect) { myEffect = effect; }

    void OnCreate() override { InitEffect(); }
    void InitEffect();
    /// Puts the effect at its parent's origin, unturned and unscaled.
    void Init();

    void Play();
    /// Calls `onFinish` once the system has stopped playing, unless it is played again first.
    void Play(Callback onFinish);
    void Play(Callback onFinish, Engine::Vec3 position);
    void Stop();
    void Clear();
    void Emit(int count);

    virtual void PlayEffect() {}
    /// For a subclass to hide with a form that takes what it needs.
    template <class T>
    void PlayEffect(const T& /*param*/) {}
    /// Moves there and emits `count` particles, or plays the system when `count` is 0.
    virtual void PlayEffect(Engine::Vec3 position, int count);
    virtual void UpdateColor(Engine::Color color);

private:
    Engine::Routine WaitForEnd(Callback onFinish);

    Engine::Ref<Engine::ParticleSystem> myEffect;
    Engine::RoutineHandle cor;
};

} // namespace Velmora
