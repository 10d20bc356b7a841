#pragma once

#include "game/Common/Stages/BaseStage.h"

class WindEffect;

/// A stage whose wind needs no fan: it rises as soon as the camera has arrived.
class AutoWindStage : public BaseStage {
public:
    static void Describe(Engine::Fields<AutoWindStage>& fields);

    void StartStage() override;

private:
    Engine::Ref<WindEffect> windEffect;
};
