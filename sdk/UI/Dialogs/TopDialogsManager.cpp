/*
 * Puts dialog requests through to one dialog set, and alert requests through to the device. Init
 * makes the set from a template and has to run first: until then, or when the template fails, the
 * calls that go through Forward do nothing and drop their callbacks. The static alert methods need
 * neither Init nor the set; they all end in ShowAlert, which in the editor answers with a given
 * number in place of a press.
 */
#include "sdk/UI/Dialogs/TopDialogsManager.h"

#include "sdk/UI/Dialogs/TopDialogs.h"

namespace Zandrix::UI {

namespace {

void ShowAlert(const Platform::Alert& alert, TopDialogsManager::Chosen done, int debug) {
    // Calling an empty std::function throws, so a caller that wants no answer gets a callback that
    // does nothing.
    if (!done) {
        done = [](int /*button*/) {};
    }
    if (Engine::CurrentDevice().Info().isEditor) {
        done(debug);
    } else {
        Engine::CurrentDevice().ShowAlert(alert, std::move(done));
    }
}

// Params come from the member pointer and Args from the call, deduced apart, so an argument need
// only convert to the parameter's type.
template <class... Params, class... Args>
void Forward(const Engine::Ref<TopDialogs>& dialogs, void (TopDialogs::*operation)(Params...), Args&&... args) {
    if (dialogs) {
        (dialogs.Get()->*operation)(std::forward<Args>(args)...);
    }
}

} // namespace

void TopDialogsManager::Describe(Engine::Fields<TopDialogsManager>& fields) {
    fields.Add("topDialogsTemplate", &TopDialogsManager::topDialogsTemplate);
}

void TopDialogsManager::Init() {
    // Set before the attempt, so it holds even when creation fails. An Engine::DataError ends in
    // the log; other exceptions pass on to the caller.
    isInitialized = true;
    try {
        CreateDialogs();
    } catch (const Engine::DataError& error) {
        Engine::Log::Error("TopDialog: {}", error.what());
    }
}

void TopDialogsManager::CreateDialogs() {
    if (dialogs) {
        return;
    }
    // Both checks look at the template itself, before anything is instantiated, so a bad template
    // leaves nothing in the scene.
    if (!topDialogsTemplate) {
        Engine::Log::Error("TopDialog: ダイアログのテンプレートが空です。");
    } else if (!topDialogsTemplate->GetComponent<TopDialogs>()) {
        Engine::Log::Error("TopDialog: テンプレートに TopDialogs コンポーネントがありません。");
    } else {
        dialogs = topDialogsTemplate.Instantiate()->GetComponent<TopDialogs>();
        dialogs->Init();
    }
}

void TopDialogsManager::ShowIndicator() {
    Forward(dialogs, &TopDialogs::ShowIndicator);
}

void TopDialogsManager::HideIndicator() {
    Forward(dialogs, &TopDialogs::HideIndicator);
}

void TopDialogsManager::ShowPreCMPDialog(Done accepted) {
    Forward(dialogs, &TopDialogs::ShowPreCMPDialog, std::move(accepted));
}

void TopDialogsManager::ShowConsentDialog(Done accepted) {
    Forward(dialogs, &TopDialogs::ShowConsentDialog, std::move(accepted));
}

void TopDialogsManager::ShowPreATTDialog(Done accepted) {
    Forward(dialogs, &TopDialogs::ShowPreATTDialog, std::move(accepted));
}

void TopDialogsManager::ShowATTDialog(Done done) {
    Forward(dialogs, &TopDialogs::ShowATTDialog, std::move(done));
}

void TopDialogsManager::ShowUpdateDialog() {
    Forward(dialogs, &TopDialogs::ShowUpdateDialog);
}

void TopDialogsManager::ShowRateDialog(Chosen rated, Done canceled) {
    Forward(dialogs, &TopDialogs::ShowRateDialog, std::move(rated), std::move(canceled));
}

void TopDialogsManager::HideAll() {
    Forward(dialogs, &TopDialogs::HideAll);
}

void TopDialogsManager::ShowNative3ButtonsDialog(std::string title, std::string desc, std::string first,
                                                 std::string second, std::string third, Chosen done, int debug) {
    ShowAlert({std::move(title), std::move(desc), {std::move(first), std::move(second), std::move(third)}},
              std::move(done), debug);
}

void TopDialogsManager::ShowNative2ButtonsDialog(std::string title, std::string desc, std::string first,
                                                 std::string second, Chosen done, int debug) {
    ShowAlert({std::move(title), std::move(desc), {std::move(first), std::move(second)}}, std::move(done), debug);
}

void TopDialogsManager::ShowNative1ButtonDialog(std::string title, std::string desc, std::string first, Done done) {
    const auto pressed = [done = std::move(done)](int /*button*/) {
        // The lambda around it is never empty, so the check in ShowAlert cannot catch an empty
        // `done`.
        if (done) {
            done();
        }
    };
    ShowAlert({std::move(title), std::move(desc), {std::move(first)}}, pressed, 0);
}

void TopDialogsManager::ShowNativeOkButtonDialog(std::string title, std::string desc, Done done) {
    ShowNative1ButtonDialog(std::move(title), std::move(desc), "OK", std::move(done));
}

} // namespace Zandrix::UI
