#pragma once

#include "engine/core/scene/Template.h"
#include "game/Parts/Chains/ChainTip.h"

/// A rope of links between two plugs, laid through a middle point when the stage is built. With both plugs connected
/// it frees the lift goals at its ends.
class Chain : public Engine::Component {
public:
    using Link = Engine::Ref<Engine::SceneObject>;

    static constexpr float Interval = 0.15f; ///< From link to link.

    static void Describe(Engine::Fields<Chain>& fields);

    ChainTip& Head() const { return *head; }
    ChainTip& Tail() const { return *tail; }
    /// From the head to the tail.
    const std::vector<Link>& Links() const { return childs; }
    Link HeadChild() const { return childs.front(); }
    Link TailChild() const { return childs.back(); }
    bool IsConnected() const { return connectedCount == 2; }

    /// `count` entries, filled from that end with all links but the furthest.
    std::vector<Link> GetChild(ChainTip::Position position, int count) const;
    /// The way in which that end of the rope points.
    Engine::Vec3 GetChildDirection(ChainTip::Position position) const;

    /// Parts the rope near the point, once.
    void Cut(Engine::Vec3 contactPoint);

protected:
    void OnCreate() override;

private:
    void MakeChain();
    void PutLink(Engine::Vec3 position);
    /// The joint that is to hold whatever comes next.
    Engine::Ref<Engine::Joint> LastJoint() const;
    void Connected();
    void DisConnect();
    void TellGoals(void (ConnectPoint::*tell)()) const;

    Engine::Template<> chainChildTemplate; ///< A body with a configurable joint, which holds the next link.
    Engine::Ref<ChainTip> head;            ///< Its first joint holds the first link.
    Engine::Ref<ChainTip> tail;
    Engine::Ref<Engine::SceneObject>
        middlePoint; ///< With a cylinder collider it is a wheel, and the rope goes round it.

    std::vector<Link> childs;
    int connectedCount = 0;
    bool cutted = false;
};
