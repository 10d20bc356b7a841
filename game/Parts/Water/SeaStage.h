#pragma once

#include "game/Common/Stages/BaseStage.h"

/// A stage on the open sea. It plays as any other.
class SeaStage : public BaseStage {};
