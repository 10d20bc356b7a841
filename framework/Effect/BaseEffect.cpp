/*
 * Drives the particle system on the same object and can report when it has finished playing.
 * InitEffect looks the system up on creation; playing, emitting and recolouring need it to be
 * there, while Stop and Clear do nothing without it.
 */
#include "framework/Effect/BaseEffect.h"

#include "engine/particles/ParticleSystem.h"

namespace Velmora {

void BaseEffect::InitEffect() {
    myEffect = GetComponent<Engine::ParticleSystem>();
}

void BaseEffect::Init() {
    Owner().SetLocalPose(Engine::Vec3(0), Engine::NoRotation, Engine::Vec3(1));
}

void BaseEffect::Play() {
    myEffect->Play();
}

void BaseEffect::Play(Callback onFinish) {
    Play();
    Restart(*this, cor, WaitForEnd(std::move(onFinish)));
}

void BaseEffect::Play(Callback onFinish, Engine::Vec3 position) {
    Owner().SetPosition(position);
    Play(std::move(onFinish));
}

void BaseEffect::Stop() {
    if (myEffect) {
        myEffect->Stop();
    }
}

void BaseEffect::Clear() {
    if (myEffect) {
        myEffect->Clear();
    }
}

void BaseEffect::Emit(int count) {
    myEffect->Emit(count);
}

void BaseEffect::PlayEffect(Engine::Vec3 position, int count) {
    // Moved before anything is emitted, so that new particles start from the new place.
    Owner().SetPosition(position);
    if (count != 0) {
        Emit(count);
    } else {
        Play();
    }
}

void BaseEffect::UpdateColor(Engine::Color color) {
    myEffect->SetStartColor(color);
}

Engine::Routine BaseEffect::WaitForEnd(Callback onFinish) {
    // Waiting before the first check means that the callback does not run inside the call to Play,
    // even when the system ends at once.
    do {
        co_await Engine::NextFrame{};
    } while (myEffect->IsPlaying());
    if (onFinish) {
        onFinish();
    }
}

} // namespace Velmora
