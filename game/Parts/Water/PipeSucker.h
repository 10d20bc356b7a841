#pragma once

#include "engine/animation/Animator.h"
#include "game/Parts/Water/WaterSucker.h"

class WorkingObserver;

/// A pump, which drains its pool for as long as its wheel is driven.
class PipeSucker : public WaterSucker {
public:
    static void Describe(Engine::Fields<PipeSucker>& fields);

    void Prepare(WaterPool& pool) override;
    void FinishSucking() override;

protected:
    void OnStart() override;
    virtual void EnableCallback();
    virtual void DisableCallback();

private:
    void Play(std::string_view state);

    Engine::Ref<WorkingObserver> observer;
    Engine::Ref<Engine::Animator> animator;

    std::function<void(WaterSucker&)> stopSuckingAction;
};
