#pragma once

#include "engine/ui/RectTransform.h"

#include <optional>

namespace Zandrix::UI {

/// Draws the anchors of a child of a full-screen element into the screen's safe area.
class SafeAreaBounds : public Engine::Component {
public:
    static void Describe(Engine::Fields<SafeAreaBounds>& fields);

    /// Always starts from the anchors that the container had before the first call.
    void ApplySafeArea();

private:
    struct Anchors {
        Engine::Vec2 anchorMin;
        Engine::Vec2 anchorMax;
    };

    void OnStart() override;

    Engine::Ref<Engine::RectTransform> container; ///< Its own rectangle when not set.
    std::optional<Anchors> initial;
};

} // namespace Zandrix::UI
