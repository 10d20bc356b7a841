#pragma once

#include "engine/core/scene/Template.h"
#include "sdk/Common/SettingsObject.h"

#include <functional>
#include <string>

namespace Zandrix::UI {

class TopDialogs;

/// Shows the SDK's modal dialogs above every scene, and the device's own alerts. Without a dialog set, which it
/// reports once, the dialogs do not show and never answer.
class TopDialogsManager : public SettingsObject<TopDialogsManager> {
public:
    using Done = std::function<void()>;
    using Chosen = std::function<void(int)>;

    static void Describe(Engine::Fields<TopDialogsManager>& fields);

    void Init() override;

    Engine::Ref<TopDialogs> Dialogs() const { return dialogs; }

    // See `TopDialogs`.
    void ShowIndicator();
    void HideIndicator();
    void ShowPreCMPDialog(Done accepted);
    void ShowConsentDialog(Done accepted);
    void ShowPreATTDialog(Done accepted);
    void ShowATTDialog(Done done);
    void ShowUpdateDialog();
    void ShowRateDialog(Chosen rated, Done canceled);
    void HideAll();

    // `done` gets the index of the pressed button. In the editor nothing is shown, and it gets `debug` at once.
    static void ShowNative3ButtonsDialog(std::string title, std::string desc, std::string first, std::string second,
                                         std::string third, Chosen done, int debug = 0);
    static void ShowNative2ButtonsDialog(std::string title, std::string desc, std::string first, std::string second,
                                         Chosen done, int debug = 0);
    static void ShowNative1ButtonDialog(std::string title, std::string desc, std::string first, Done done);
    static void ShowNativeOkButtonDialog(std::string title, std::string desc, Done done);

private:
    void CreateDialogs();

    Engine::Template<> topDialogsTemplate;
    Engine::Ref<TopDialogs> dialogs;
};

} // namespace Zandrix::UI
