#pragma once

#include "engine/core/scene/Component.h"

class PlayerCharactor;

/// Marks where a stage has somebody to rescue, and makes them there in the player's skin.
class HumanPoint : public Engine::Component {
public:
    enum class Situation {
        Rock = 0,              ///< Pinned under a weight.
        Air = 1,               ///< Hanging by the helmet's hook.
        Ori = 2,               ///< In a cage.
        Targeted = 3,          ///< Held up at gunpoint.
        Drowning = 4,          ///< Under water.
        DrowningInSurface = 5, ///< Struggling at the water's surface.
        Cheering = 6,
    };

    static void Describe(Engine::Fields<HumanPoint>& fields);

    Engine::Ref<PlayerCharactor> MyHuman() const { return myHuman; }
    void SetMyHuman(Engine::Ref<PlayerCharactor> human) { myHuman = human; }

private:
    void OnCreate() override;

    bool showFukidashi = true; ///< Whether they cry for help in a speech balloon.
    bool isRight = false;      ///< Mirrors them.
    bool hasHelmet = false;
    Situation rescueSituation = Situation::Rock;
    bool playDanceOnCreate = false;

    Engine::Ref<PlayerCharactor> myHuman;
};
