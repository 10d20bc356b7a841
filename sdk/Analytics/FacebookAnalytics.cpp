/*
 * Sends events to Facebook under that service's own names. SendEvent translates the key's names
 * through two maps, turns bools into numbers, picks out a value to sum and hands the finished call
 * to the gate, which keeps it until the service has started. Activate takes the state from Idle
 * through Activating to Activated, or straight to Activated if the service is already initialized,
 * and the gate opens at that point. The settings checks stand apart from this flow: they log and
 * return a result but block nothing here.
 */
#include "sdk/Analytics/FacebookAnalytics.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/OnMainThread.h"
#include "platform/Social.h"
#include "sdk/Analytics/AnalyticsServices.h"
#include "sdk/Analytics/DefaultEventNames.h"
#include "sdk/Consent/SensitiveResion.h"

namespace Zandrix::Analytics {

namespace {

using namespace DefaultEventKeys;

constexpr std::string_view RateEventName = "fb_mobile_rate";
constexpr int MaxRatingValue = 5;

Platform::Social& Service() {
    return Engine::Service<Platform::Social>();
}

std::optional<float> AsSummand(const Platform::EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<float> {
            // Doubles, bools and texts give no summand. Large integers lose precision in a float:
            // 16777217 becomes 16777216.
            if constexpr (std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float>) {
                return static_cast<float>(held);
            } else {
                return std::nullopt;
            }
        },
        value);
}

} // namespace

const FacebookAnalytics::NameMap FacebookAnalytics::EventNameMap{
    {EventName::ClearStageFirst, "fb_mobile_level_achieved"},
    {EventName::PostRateScore, RateEventName},
    {EventName::UnlockAchievement, "fb_mobile_achievement_unlocked"},
    {EventName::CompleteTutorial, "fb_mobile_tutorial_completion"},
};

const FacebookAnalytics::NameMap FacebookAnalytics::ParameterNameMap{
    {ParameterName::StageName, "fb_level"},
    {ParameterName::SkinId, "fb_content_id"},
    {ParameterName::AchievementId, "fb_content_id"},
    {ParameterName::Success, "fb_success"},
};

const std::set<std::string_view> FacebookAnalytics::ParamToSum{ParameterName::Score};

FacebookAnalytics& FacebookAnalytics::Instance() {
    return Engine::AppLocal<FacebookAnalytics>();
}

std::string FacebookAnalytics::MapName(const NameMap& map, std::string_view origin) {
    const auto found = map.find(origin);
    return std::string(found != map.end() ? found->second : origin);
}

bool FacebookAnalytics::IsValidFacebookSettings() {
    const Platform::Social::Settings settings = Service().AppSettings();
    if (settings.appIds.size() > 1) {
        Engine::Log::Error("FacebookSettings.AppIds must be single.");
        return false;
    }
    // A missing id is passed on as an empty one, so the check below reports it along with any
    // fault in the token.
    return IsValidFacebookAppSettings(settings.appIds.empty() ? "" : settings.appIds.front(), settings.clientToken);
}

bool FacebookAnalytics::IsValidFacebookAppSettings(std::string_view id, std::string_view token) {
    bool isValid = true;
    // Records the failure without returning, so one run can log a problem with the id and another
    // with the token.
    const auto refuse = [&isValid](std::string_view reason) {
        Engine::Log::Error("{}", reason);
        isValid = false;
    };
    const bool isDemo = AnalyticsServices::IsDemoBundleId();
    if (id.empty()) {
        refuse("FacebookSettings.AppId must NOT be empty.");
    } else if (id == "0") {
        refuse("FacebookSettings.AppId must NOT be 0.");
    } else if (!isDemo && id == AnalyticsServices::DemoFacebookAppId) {
        refuse("FacebookSettings.AppId must not to be Demo's ID in Release Build.");
    }
    if (token.empty()) {
        refuse("FacebookSettings.ClientToken must NOT be empty.");
    } else if (!isDemo && token == AnalyticsServices::DemoFacebookClientToken) {
        refuse("FacebookSettings.ClientToken must not to be Demo's token in Release Build.");
    }
    return isValid;
}

void FacebookAnalytics::Activate(bool /*active*/) {
    // A call while the start is pending, or after it, does nothing, so the service is initialized
    // from here at most once.
    if (state != ActiveState::Idle) {
        return;
    }
    if (Service().IsInitialized()) {
        OnActivated();
        return;
    }
    state = ActiveState::Activating;
    // The data processing options are set before Initialize, so they already apply when the
    // service starts and activates the app.
    if (Consent::SensitiveResion::IsInCCPA()) {
        SetDataProcessingOptions({"LDU"}, 0, 0);
    } else {
        SetDataProcessingOptions({});
    }
    Service().Initialize(Engine::OnMainThread([this] {
        Service().ActivateApp();
        OnActivated();
    }));
}

void FacebookAnalytics::SendEvent(const IEventKey& eventKey, const EventValues& values) {
    const std::string name = MapName(EventNameMap, eventKey.EventName());
    Platform::EventParameters parameters;
    std::optional<float> valueToSum;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Throws std::out_of_range if there are more values than the key has parameters; with
        // fewer, the last parameters are left out.
        const std::string& parameter = eventKey.ParameterNames().at(i);
        const bool* flag = std::get_if<bool>(&values[i]);
        const Platform::EventValue value = flag ? Platform::EventValue(*flag ? 1 : 0) : values[i];
        SetParameter(parameters, MapName(ParameterNameMap, parameter), value);
        // Looks up the key's own name, not the Facebook one, because ParamToSum holds names such
        // as "score". If several parameters qualified, the last would win.
        if (const auto summand = AsSummand(value); summand && ParamToSum.contains(parameter)) {
            valueToSum = summand;
        }
    }
    // Compares the translated name, so a key already called fb_mobile_rate gets the maximum as
    // well.
    if (name == RateEventName) {
        SetParameter(parameters, "fb_max_rating_value", MaxRatingValue);
    }
    // Everything is captured by value because the call may run long after the caller's key and
    // values are gone.
    DoAfterActivated([name, valueToSum, parameters] { Service().LogAppEvent(name, valueToSum, parameters); });
}

void FacebookAnalytics::SetDataProcessingOptions(const std::vector<std::string>& options) const {
    Service().SetDataProcessingOptions(options, std::nullopt);
}

void FacebookAnalytics::SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                                 int countryState) const {
    Service().SetDataProcessingOptions(options, Platform::Social::Location{country, countryState});
}

void FacebookAnalytics::OnActivated() {
    // Set before the gate opens, so that actions released by it already see IsActivated() as true.
    state = ActiveState::Activated;
    gate.Open();
}

} // namespace Zandrix::Analytics
