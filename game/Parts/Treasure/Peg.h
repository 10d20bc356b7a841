#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "framework/LevelDesign/MapObject.h"

class BaseStage;

/// A bumper. It kicks back whatever body hits it, and wears out. Its first child is what is seen of it.
class Peg : public Engine::Component {
public:
    static void Describe(Engine::Fields<Peg>& fields);

    void OnTouch();
    void Break();

    Engine::Event<> onTouchAction;

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void TossCoin();
    Engine::Routine Flash();
    void Paint(Engine::Color color);

    int helth = 15; ///< Touches left. One that starts with none never breaks.
    Engine::Ref<Velmora::MapObject> head;
    Engine::Color normalColor;
    Engine::Color touchColor;
    Engine::RoutineHandle cor;
};

/// Pays for each touch of the pegs below it.
class PegManager : public Engine::Component {
public:
    void TouchCallback();

private:
    void OnStart() override;

    Engine::Ref<BaseStage> myStage;
};
