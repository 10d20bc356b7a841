#pragma once

#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

/// Hands a text on to the text part on its object.
class TextSynchronizer : public Engine::Component {
public:
    void OnCreate() override { syncText = GetComponent<TextParts>(); }

    void SyncText(std::string_view text) { syncText->UpdateText(text); }

private:
    Engine::Ref<TextParts> syncText;
};

} // namespace Velmora
