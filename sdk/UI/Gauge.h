#pragma once

#include "engine/ui/graphics/Text.h"

namespace Zandrix::UI {

/// A bar that covers a share of its parent, growing from the edge at which its pivot lies.
class Gauge : public Engine::Component {
public:
    static void Describe(Engine::Fields<Gauge>& fields);

    float GetRatio() const { return ratio; }
    /// Clamped to 0..1.
    void SetRatio(float value);
    void SetLabel(std::string_view text);
    /// To be called when the bar has got another parent.
    void UpdateParent() { parent = nullptr; }

private:
    float ratio = 0;
    Engine::Ref<Engine::RectTransform> bar;
    Engine::Ref<Engine::Text> label; ///< Optional.
    Engine::Ref<Engine::RectTransform> parent;
};

} // namespace Zandrix::UI
