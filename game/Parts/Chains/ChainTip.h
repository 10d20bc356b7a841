#pragma once

#include "game/Parts/Connectors/Connecter.h"

/// The plug at one end of a chain. A ring can also be dragged into an arm's hand.
class ChainTip : public Connecter {
public:
    enum class Position { Head = 0, Tail = 1 };
    enum class TipType { Circle = 0, Hook = 1, Arm = 2 };

    static void Describe(Engine::Fields<ChainTip>& fields);

    Position MyPosition() const { return myPosition; }
    void SetMyPosition(Position position) { myPosition = position; }
    TipType MyTipType() const { return tipType; }
    float DistanceFromCenter() const { return distanceFromCenter; }
    /// Where the rope is seen to be tied. The tip's +Z points along the rope.
    Engine::Vec3 Eye() const;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    /// Whether the player is dragging this tip, and it is free to connect.
    bool IsCarried() const;

    TipType tipType = TipType::Circle;

private:
    friend class ArmHandOfChainTip;

    float distanceFromCenter = 0.3f; ///< From the tip to its nearest link.
    Position myPosition = Position::Head;
};
