#pragma once

#include "game/Parts/Connectors/ConnecterOfBar.h"
#include "game/Parts/Interfaces.h"

#include <array>

/// A bar that is moved by its middle or pulled by one end. Bridged between two bumps, it stretches to fit and has both
/// their parts screwed down.
class NeoConnectBar : public Engine::Component, public MovableObj {
public:
    /// What a drag moves.
    enum class OperatePosition { Center = 0, Left = 1, Right = 2 };

    static void Describe(Engine::Fields<NeoConnectBar>& fields);

    /// The point that the drag steers.
    Engine::Vec3 TargetPos() const;
    bool IsOperateCenter() const { return operatePosition == OperatePosition::Center; }
    bool IsConnected() const { return leftConnecter->IsConnected() || rightConnecter->IsConnected(); }
    bool IsConnectedAll() const { return leftConnecter->IsConnected() && rightConnecter->IsConnected(); }
    ConnecterOfBar& GetAnotherConnecter(const ConnecterOfBar& end) const;

    void OnStartTouch(Engine::Vec3 touch);
    void OnTouching(Engine::Vec3 direction, float distanceRate, float speed);
    void OnEndTouch() {}
    /// Pulls out the ends that the grab means.
    void OnHang() override;

private:
    void OnCreate() override;
    void OnConnectCallback();
    void OnDisConnectCallback();
    void UpdateCenterPosition();
    void InitLegnth();
    /// Gives the bar that length and lets `place` move things, with the bar's fixed joints undone meanwhile.
    void Refit(float length, const std::function<void()>& place);

    ConnecterOfBar& MainEnd() const { return mainOpearteIsLeft ? *leftConnecter : *rightConnecter; }
    std::array<Engine::Ref<ConnecterOfBar>, 2> Ends() const { return {rightConnecter, leftConnecter}; }

    Engine::Ref<Engine::SceneObject> centerTrans;
    Engine::Ref<ConnecterOfBar> leftConnecter;
    Engine::Ref<ConnecterOfBar> rightConnecter;
    float centeringRate = 1; ///< 0..1; widens the zone in which a touch moves the whole bar.

    float orgBarLegnth = 1;         ///< The X scale of the free bar: half the length between the ends' rims.
    bool mainOpearteIsLeft = false; ///< The left end is the one nearer the touch.
    float rate = 0.5f;              ///< The main end's share of the drag.
    OperatePosition operatePosition = OperatePosition::Center;
    Engine::Vec3 touchPos{0};
};
