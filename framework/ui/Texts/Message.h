#pragma once

#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

/// A text that rises into its place while it fades out.
class Message : public TextParts {
public:
    static void Describe(Engine::Fields<Message>& fields);

    void OnCreate() override;

    /// Starts over when one is showing.
    void Display(std::string_view newText, float duration);
    /// Puts it back where it was made.
    void SetPos() { Owner().SetLocalPosition(initPos); }

private:
    Engine::Curve colorCurve;
    Engine::RoutineHandle cor;
    Vec3 initPos{0};
};

} // namespace Velmora
