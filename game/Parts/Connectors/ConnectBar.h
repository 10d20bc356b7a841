#pragma once

#include "game/Parts/Connectors/Connecter.h"
#include "game/Parts/Interfaces.h"

/// A bar whose plugs, all those below its parent, come out together when it is grabbed.
class ConnectBar : public Engine::Component, public MovableObj {
public:
    void OnHang() override;

private:
    void OnCreate() override;

    std::vector<Engine::Ref<Connecter>> connecters;
};
