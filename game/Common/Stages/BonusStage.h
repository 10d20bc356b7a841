#pragma once

#include "game/Common/Stages/BaseStage.h"

/// A stage played for its coins. It needs nobody to rescue, and lets the last coins fall before it moves on.
class BonusStage : public BaseStage {
public:
    void Prepare() override;
    void Rescued() override;
};

/// A bonus stage of treasure chests.
class ChestBoxStage : public BonusStage {};
