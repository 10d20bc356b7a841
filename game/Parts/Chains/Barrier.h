#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"

/// A wall that gives way when a hole gets its plug. If it has an animator, that then plays "open".
class Barrier : public Engine::Component {
public:
    static void Describe(Engine::Fields<Barrier>& fields) { fields.Add("connectPoint", &Barrier::connectPoint); }

private:
    void OnCreate() override;
    void Open();

    Engine::Ref<ConnectPoint> connectPoint;
};
