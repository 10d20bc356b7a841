/*
 * Gives its connecter an action that enables the lift of a joined GoalConnectPoint and ignores
 * other holes.
 */
#include "game/Parts/Launchers/Tube.h"

#include "game/Parts/Rocks/GoalConnectPoint.h"

void Tube::OnCreate() {
    const auto connected = [](Connecter&, Engine::Ref<ConnectPoint> hole) {
        if (const auto goal = hole.As<GoalConnectPoint>()) {
            goal->EnableLift();
        }
    };
    connecter->ResistAction(*this, connected, {});
}
