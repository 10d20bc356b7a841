#pragma once

#include "engine/animation/Animator.h"
#include "game/Parts/Animals/BearPoint.h"

class BaseCharactor;

/// Charges at whoever it finds. A charge at somebody to rescue fails the stage at once, but anything solid kills the
/// bear, and its death on the way undoes the failure.
class Bear : public Engine::Component {
public:
    enum class State { Idle = 0, Run = 1, Attack = 2, Death = 3 };

    static void Describe(Engine::Fields<Bear>& fields) { fields.Add("aliving", &Bear::aliving); }

    State MyState() const { return myState; }

    void Prepare(bool facesLeft, BearPoint::SearchType searchType);
    void FoundCallback(Engine::SceneObject& found);
    void FoundCallback(BaseCharactor& chara);
    void Run(Engine::Ref<BaseCharactor> human);
    void Attack(BaseCharactor& human);
    void Death();

private:
    void OnCreate() override { animator = GetComponent<Engine::Animator>(); }
    void OnUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    Engine::Routine Charge(Engine::Ref<BaseCharactor> human);
    Engine::Routine Collapse();

    bool aliving = true; ///< Whether it looks ahead.

    Engine::Ref<Engine::Animator> animator;
    State myState = State::Idle;
    BearPoint::SearchType type = BearPoint::SearchType::Ray;
    bool isLeft = false;
    Engine::Ref<BaseCharactor> targetHuman;
    Engine::RoutineHandle charging;
};
