/*
 * Shows or hides a message box by passing the call on to the parts found below it at creation; a
 * message gets its line breaks first.
 */
#include "framework/ui/Panels/Dialog.h"

#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

void Dialog::Describe(Engine::Fields<Dialog>& fields) {
    fields.Add("messageText", &Dialog::messageText).Add("isShow", &Dialog::isShow).Action("Hide", &Dialog::Hide);
}

std::string Dialog::AlignMessage(std::string_view text) {
    constexpr std::string_view separator = " ¥n ";
    std::string aligned;
    // Each pass moves the text before one separator to the result and drops both from the view, so
    // "a ¥n b" becomes "a", a line break and "b", without the spaces.
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        aligned.append(text.substr(0, at)).push_back('\n');
        text.remove_prefix(at + separator.size());
    }
    return aligned.append(text);
}

void Dialog::OnCreate() {
    partsList = GetComponentsBelow<GuiParts>(Engine::Search::All);
}

void Dialog::OnStart() {
    if (!isShow) {
        Hide();
    }
}

void Dialog::Show() {
    // When this is set before OnStart runs, OnStart leaves the dialog up.
    isShow = true;
    for (const auto& part : partsList) {
        part->Show();
    }
}

void Dialog::Show(std::string_view message) {
    messageText->UpdateText(AlignMessage(message));
    Show();
}

void Dialog::Hide() {
    for (const auto& part : partsList) {
        part->Hide();
    }
}

} // namespace Velmora
