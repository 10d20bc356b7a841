#pragma once

#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

/// A "+N" that floats up from the player and fades.
class PlayingResultText : public TextParts {
public:
    static void Describe(Engine::Fields<PlayingResultText>& fields);

    void Display(int value);

private:
    Engine::Ref<Engine::SceneObject> player; ///< Found by the tag "Player" when data names none.
    Engine::Curve colorCurve;
    Engine::RoutineHandle cor;
};

} // namespace Velmora
