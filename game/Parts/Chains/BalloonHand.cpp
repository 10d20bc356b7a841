/*
 * Passes the player's grip and release on to the `Balloon` on the parent object, unless `isFix` is
 * set.
 */
#include "game/Parts/Chains/BalloonHand.h"

#include "game/Parts/Chains/Balloon.h"

void BalloonHand::OnCreate() {
    ArmHandOfChainTip::OnCreate();
    balloon = Owner().Parent()->GetComponent<Balloon>();
}

void BalloonHand::OnHang() {
    if (!isFix) {
        balloon->OnHang();
    }
}

void BalloonHand::OnRelease() {
    if (!isFix) {
        balloon->OnRelease();
    }
}
