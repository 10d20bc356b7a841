#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"

class Connecter;
class Screw;

/// The part that carries bumps. It holds still while a bar is being fitted, and is screwed down while one is bridged.
class BumpOwner : public Engine::Component {
public:
    static void Describe(Engine::Fields<BumpOwner>& fields);

    /// The one on the hole's parent.
    static Engine::Ref<BumpOwner> Of(const ConnectPoint& hole);

    /// Whether its bump moves round to the angle of the bar's other bump, so that the two parts turn as one.
    bool Fixing() const { return fixing; }

    /// A bar has been bridged.
    void Fix();
    /// One of the bar's ends has come out.
    void OnDisConnectIfAnotherRing();

    /// From +X toward +Z.
    float GetDegOfBump(const ConnectPoint& bump) const;
    /// Moves the hole, and the plug with it, round to that angle.
    void FitBumpPosition(Connecter& plug, ConnectPoint& hole, float angle) const;

private:
    void OnCreate() override;
    void OnConnectCallback() { HoldStill(true); }
    void OnDisConnectCallback();
    void HoldStill(bool still);

    bool fixing = false;
    Engine::Ref<ConnectPoint> holePoint; ///< The hole by which the part itself is held.
    Engine::Ref<Screw> screw;
};
