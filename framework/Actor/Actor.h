#pragma once

#include "engine/core/scene/Component.h"
#include "framework/Common/TapUtility.h"

// The skeleton of a character that the player steers, for a game to fill in. The components share one object.
namespace Velmora {

class ActorState : public Engine::Component {
public:
    enum class State { Ignore = 0, Operational = 1, Goal = 2 };

    static void Describe(Engine::Fields<ActorState>& fields) { fields.Add("myState", &ActorState::myState); }

    State MyState() const { return myState; }
    void SetMyState(State state) { myState = state; }

    virtual void Init() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void Reactivate() {}

private:
    State myState = State::Ignore;
};

/// The actor as the rest of the game sees it.
class ActorProvider : public Engine::Component {
public:
    virtual ActorState::State MyState() const { return GetComponent<ActorState>()->MyState(); }
    virtual void Init() {}
    virtual void OnCollideEnter(Engine::SceneObject& /*coll*/) {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void Reactivate() {}
    /// See `PlayerOperationObserver`.
    virtual void UpdateOperationState(TouchInfo /*touchInfo*/, Engine::Vec2 /*normalizedDistanceToDrag*/,
                                      Engine::Vec2 /*normalizedDistanceToPrevTapPos*/, float /*touchTime*/) {}
};

class ActorMover : public Engine::Component {
public:
    virtual void Init() {}
    virtual void Deactivate() {}
    virtual void Reactivate() {}
    virtual void UpdateUpdateOperationState(TouchInfo /*touchInfo*/, Engine::Vec2 /*normalizedDistanceToDrag*/,
                                            Engine::Vec2 /*normalizedDistanceToPrevTapPos*/, float /*touchTime*/) {}
};

class ActorModel : public Engine::Component {
public:
    virtual void Init() {}
};

class ActorEffect : public Engine::Component {
public:
    virtual void Init() {}
};

} // namespace Velmora
