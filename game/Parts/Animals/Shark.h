#pragma once

#include "engine/animation/Animator.h"
#include "game/Parts/Animals/SharkPoint.h"

class BaseCharactor;
class WaterPoolModel;

/// Darts at whoever it finds, and bites whoever it touches. It sinks with its pool, and nothing harms it.
class Shark : public Engine::Component {
public:
    enum class State { Idle = 0, Run = 1, Attack = 2, Death = 3 };

    static void Describe(Engine::Fields<Shark>& fields) { fields.Add("animator", &Shark::animator); }
    /// Turns a shark's object to one side. Either way, its +X is up on the screen.
    static void Face(Engine::SceneObject& shark, bool left) { shark.SetEulerAngles({left ? 0 : 180, -90, 0}); }

    State MyState() const { return myState; }

    void Prepare(SharkPoint::SearchType type);
    void FoundCallback(Engine::SceneObject& found);
    void FoundCallback(BaseCharactor& chara);
    void SwimToTarget(BaseCharactor& human);
    void Attack(BaseCharactor& human);

private:
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    Engine::Routine Swim();

    Engine::Ref<Engine::Animator> animator;

    State myState = State::Idle;
    Engine::Ref<BaseCharactor> targetHuman;
    Engine::Ref<WaterPoolModel> poolModel; ///< The water that it is in.
    Engine::RoutineHandle runningCor;
};
