#pragma once

#include "engine/ui/CanvasGroup.h"

namespace Zandrix::UI {

/// Fades the canvas group of its object in whenever the object is activated, in real time.
class FadingGroup : public Engine::Component {
public:
    static void Describe(Engine::Fields<FadingGroup>& fields);

private:
    void OnEnable() override;
    Engine::Routine FadeIn(Engine::Ref<Engine::CanvasGroup> group);

    float duration = 0.15f; ///< Seconds.
    float startScale = 1;   ///< The object grows from this as it appears.
};

} // namespace Zandrix::UI
