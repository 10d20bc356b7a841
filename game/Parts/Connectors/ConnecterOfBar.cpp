/*
 * Snaps the ends of a bar into holes. With the other end free, an end connects the ordinary way.
 * With the other end already in, the joints between the two are undone, a part that is `Fixing` is
 * turned to suit, and the joints are restored last, because the bar refits itself once both ends
 * are connected.
 */
#include "game/Parts/Connectors/ConnecterOfBar.h"

#include "engine/core/Log.h"
#include "engine/physics/Joints.h"
#include "game/Parts/Connectors/NeoConnectBar.h"
#include "game/Parts/Gears/BumpOwner.h"
#include "game/Parts/World.h"

void ConnecterOfBar::OnCreate() {
    Connecter::OnCreate();
    vacuumeSpeed = 0;
}

void ConnecterOfBar::PlayConnection(ConnectPoint& hole) {
    const auto holeOwner = BumpOwner::Of(hole);
    if (!holeOwner) {
        Engine::Log::Error("The hole \"{}\" takes no bar: its parent has no BumpOwner", hole.Owner().Path());
        return;
    }
    ConnecterOfBar& other = Owner().Parent()->GetComponentBelow<NeoConnectBar>()->GetAnotherConnecter(*this);
    if (!other.IsConnected()) {
        Connecter::PlayConnection(hole);
        return;
    }

    ConnectPoint& otherHole = *other.CurrentConnectPoint();
    other.ReleaseJoint(MyRb());
    ReleaseJoint(other.MyRb());
    if (holeOwner->Fixing()) {
        JointWithMovingConnectPoint(hole, otherHole);
    } else {
        // No glide runs here to mark the plug, so the flag is set by hand before `Connect`.
        isConnected = true;
        MoveToHoleInTheMoment(hole);
        Connect(hole);
        // Acts only when the other hole's part is `Fixing`; otherwise that end stays as it was.
        other.JointWithMovingConnectPoint(otherHole, hole);
    }
    other.ReJoint();
    ReJoint();
}

void ConnecterOfBar::Lock() {
    MyRb()->SetConstraints(Engine::Constraints::SlideOnly);
}

void ConnecterOfBar::Unlock() {
    MyRb()->SetConstraints(Engine::Constraints::Planar);
}

void ConnecterOfBar::ReleaseJoint(Engine::Ref<Engine::RigidBody> otherEnd) {
    anotherConnecterRb = otherEnd;
    GetComponent<Engine::ConfigurableJoint>()->SetConnectedBody({});
}

// Joins the body that the last `ReleaseJoint` was given; before the first release that is none.
void ConnecterOfBar::ReJoint() {
    GetComponent<Engine::ConfigurableJoint>()->SetConnectedBody(anotherConnecterRb);
}

void ConnecterOfBar::MoveToHoleInTheMoment(const ConnectPoint& hole) {
    Owner().SetPosition(World::AtDepth(hole.Owner().Position(), Owner().Position().y));
}

void ConnecterOfBar::JointWithMovingConnectPoint(ConnectPoint& hole, const ConnectPoint& otherHole) {
    const auto holeOwner = BumpOwner::Of(hole);
    if (holeOwner->Fixing()) {
        holeOwner->FitBumpPosition(*this, hole, BumpOwner::Of(otherHole)->GetDegOfBump(otherHole));
        isConnected = true;
        Connect(hole);
    }
}
