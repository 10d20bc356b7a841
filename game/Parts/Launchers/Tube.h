#pragma once

#include "game/Parts/Connectors/Connecter.h"

/// Frees the weight whose hole its plug has joined, so that the tube can lift it.
class Tube : public Engine::Component {
public:
    static void Describe(Engine::Fields<Tube>& fields) { fields.Add("connecter", &Tube::connecter); }

private:
    void OnCreate() override;

    Engine::Ref<Connecter> connecter;
};
