#pragma once

#include "framework/LevelDesign/MapObject.h"

class WaterSucker;

/// Lowers its object, and the water with it, to the lowest drain that has opened. The water never rises.
class WaterPool : public Engine::Component {
public:
    static void Describe(Engine::Fields<WaterPool>& fields);

    Engine::Ref<Engine::SceneObject> SurfaceTrans() const { return surfacePointTrans; }

    /// A drain has opened. True when the water now sinks toward it.
    bool SuckCallback(WaterSucker& drain);
    /// Leaves the water where it is, if it was sinking toward that drain.
    void StopSucking(const WaterSucker& target);

private:
    void OnCreate() override;
    Engine::Routine Sink();

    Engine::Ref<Engine::SceneObject> surfacePointTrans; ///< On the surface, and below this object.
    Engine::Ref<Velmora::MapObject> poolModel;
    std::vector<Engine::Ref<WaterSucker>> suckerList;

    Engine::Ref<WaterSucker> sucker; ///< The drain that the water sinks, or last sank, toward.
    bool isInterrupted = false;      ///< That drain closed before the water had reached it.
    Engine::RoutineHandle sinking;
};
