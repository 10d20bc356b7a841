#pragma once

#include "engine/core/scene/Component.h"

#include <string>
#include <vector>

namespace Velmora {

class GuiParts;
class TextParts;

/// A message box that shows and hides all the parts below it.
class Dialog : public Engine::Component {
public:
    static void Describe(Engine::Fields<Dialog>& fields);

    /// Turns each " ¥n " into a line break.
    static std::string AlignMessage(std::string_view text);

    void OnCreate() override;
    void OnStart() override;
    virtual void Show();
    virtual void Show(std::string_view message);
    void Hide();

private:
    Engine::Ref<TextParts> messageText;
    std::vector<Engine::Ref<GuiParts>> partsList;
    bool isShow = false; ///< Whether it stays up when it starts.
};

} // namespace Velmora
