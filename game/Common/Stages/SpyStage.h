#pragma once

#include "game/Common/Stages/BaseStage.h"

/// A stage with several spies, any one of whom can stop the clear.
class SpyStage : public BaseStage {
public:
    static void Describe(Engine::Fields<SpyStage>& fields);

private:
    bool IsWatched() override;

    std::vector<Engine::Ref<SpyPoint>> spys; ///< Asked in this order, in place of `spyPoint`.
};
