#pragma once

#include "game/Parts/Machines/ObjectMaker.h"

/// Throws small bombs until it has none left.
class MiniBombMaker : public ObjectMaker {
public:
    static void Describe(Engine::Fields<MiniBombMaker>& fields);

    void Pop() override;

private:
    void OnDestroy() override { RemoveAll(Velmora::ObjectType::MiniBomb); }

    int remainAmount = 30;
};
