#pragma once

#include "framework/Common/SingletonComponent.h"

namespace Velmora {

/// The base of the manager that builds a game's stages.
class StageManager : public SingletonComponent<StageManager> {
public:
    void OnCreate() override;
    virtual void CreateStage() {}
    virtual void CreateInfiniteStage() {}
    virtual void CreateNextFloor() {}
    virtual void UpdateCurrentProgress(int /*floorId*/) {}

    Engine::Vec3 NextFloorPos() const { return nextFloorPos; }
    void SetNextFloorPos(Engine::Vec3 position) { nextFloorPos = position; }

private:
    Engine::Vec3 nextFloorPos{0};
};

} // namespace Velmora
