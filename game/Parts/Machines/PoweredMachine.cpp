/*
 * Routes the sensor's two power events to the virtual callbacks, so a machine supplies only its
 * reactions.
 */
#include "game/Parts/Machines/PoweredMachine.h"

void PoweredMachine::Listen() {
    observer->onEnableAction.Subscribe(*this, [this] { EnableCallback(); });
    observer->onDisableAction.Subscribe(*this, [this] { DisableCallback(); });
}
