#pragma once

#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

/// A text that fades out and in for as long as it is active.
class FrashingText : public TextParts {
public:
    static void Describe(Engine::Fields<FrashingText>& fields);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    Engine::Routine Blink();

    float frashDuration = 0.6f; ///< Of one fade, either way.
    Engine::RoutineHandle cor;
};

} // namespace Velmora
