#pragma once

#include "sdk/Common/ActiveState.h"
#include "sdk/Common/SettingsObject.h"
#include "sdk/Consent/ConsentData.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Zandrix::Consent {

/// Asks the user, once at start-up, for all that analytics and advertising need, and remembers the answers.
/// Main thread only, callbacks included.
class ConsentManager : public SettingsObject<ConsentManager> {
public:
    using ConsentData = Consent::ConsentData;
    using ConsentManagementPlatformStatus = Consent::ConsentManagementPlatformStatus;
    using AppTrackingTransparencyStatus = Consent::AppTrackingTransparencyStatus;
    using Action = std::function<void()>;
    using ResultHandler = std::function<void(bool)>;

    static constexpr std::string_view ConsentKey = "consent";

    static void Describe(Engine::Fields<ConsentManager>& fields);

    void Init() override;

    /// Starts the flow: the consent platform (directly, or through the ad mediation), the app's own dialog where it
    /// is needed, the notification permission. It has no time-out. Only the first call has an effect.
    void Activate(Action onFinished);
    bool IsActivated() const { return state == ActiveState::Activated; }

    /// Whether the user has accepted the maker's terms and privacy policy.
    Ternary GetConsentedToCorvanth();
    bool IsSensitiveRegionForCorvanth();
    /// Shows the app's own dialog when it is needed. The dialog cannot be refused.
    void CheckCorvanthConsent(Action next);

    ConsentManagementPlatformStatus GetConsentToConsentManagementPlatform();
    /// True when there is an answer to the platform's form that could be reviewed.
    bool CanUpdateConsentManagementPlatformStatus();
    /// Lets the user answer the platform's form afresh; the answer that stood holds until the user gives another. Asked
    /// for while the start-up's flow runs, it waits until that flow has finished, and analytics and advertising start
    /// once it has ended.
    void UpdateConsentManagementPlatformStatus(ResultHandler updated);
    /// Whether the answer that the platform keeps refuses any ad provider, so that no service may be told that the
    /// user has consented. False where the region needs no form, and while nobody has answered it.
    static bool HasRefusedOnPlatform();

    void RequestNotificationIfNeeded(Action next);
    void RequestNotificationAfterNextFrameIfNeeded(Action next);
    /// The tracking-permission step, which the Android flow leaves out.
    void CheckAppTrackingTransparency(Action next);

    void LoadData();
    void SaveData();
    /// Forgets every answer, those of the ad networks included.
    void ResetConsentData();
    void Reset() { ResetConsentData(); }

private:
    ConsentData& Data();
    void RunMediationFlow();
    void RunPlatformFlow();
    void CheckConsentManagementPlatformStatus(ResultHandler checked, bool showPreDialog);
    void ReviewThroughMediation(ResultHandler updated);
    void ReviewOnPlatform(ResultHandler updated);
    void ShowPlatformForm(ResultHandler answered);
    void StorePlatformStatus(ConsentManagementPlatformStatus status);
    /// What an accept button does: records the consent, then goes on.
    Action ConsentThen(Action next);
    /// The last step of both ways.
    void Finish();
    void Finished();
    /// Runs the reviews that were held, one after another, and then calls `done`.
    void ReviewThenStartServices();
    /// Tells the ad mediation and the attribution service whether they may take the user as consenting, by the answer
    /// that the platform keeps.
    void ReportConsentToAdServices();

    bool shouldShowConsentDialog = true; ///< Ask everywhere, not only where the law demands it.

    std::optional<ConsentData> data;
    ActiveState state = ActiveState::Idle;
    Action done;
    /// Reviews asked for while the flow ran, by what each reports to: the two would share the platform's answer and
    /// the dialogs.
    std::vector<ResultHandler> reviewsAfterActivation;
};

} // namespace Zandrix::Consent
