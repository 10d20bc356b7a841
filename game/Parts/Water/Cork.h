#pragma once

#include "game/Parts/Water/WaterSucker.h"

class ConnectPoint;
class InholeEffect;

/// A stopper that sits in the trigger of its drain's mouth. Pulled out of it, it opens the drain and drops away.
class Cork : public WaterSucker {
public:
    static void Describe(Engine::Fields<Cork>& fields);

    void Prepare(WaterPool& pool) override;
    void StartSucking() override;
    void FinishSucking() override;

protected:
    void OnCreate() override;

private:
    void OnTriggerExit(Engine::Collider& other) override;
    void OnConnectCallback();
    void OnDisconnectCallback() { inholeCor.Stop(); }
    void ShowSwirl();

    Engine::Ref<ConnectPoint> myCp; ///< The hole to pull it by.

    Engine::Ref<Engine::SceneObject> surfaceTrans;
    Engine::Ref<InholeEffect> effect;
    Engine::RoutineHandle inholeCor; ///< The buzz of the strain on it.
    bool isPulled = false;
};
