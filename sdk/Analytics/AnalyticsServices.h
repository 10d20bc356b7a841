#pragma once

#include "engine/core/data/Fields.h"
#include "sdk/Common/SettingsObject.h"

#include <string>
#include <string_view>

namespace Zandrix::Ads {
class AdRevenue;
}

namespace Zandrix::User {
enum class ConversionValueType;
}

namespace Zandrix::Analytics {

/// The settings of analytics as a whole, and the way to all three service bridges.
class AnalyticsServices : public SettingsObject<AnalyticsServices> {
public:
    // What the SDK's demo app is known by. The checks below keep these placeholders out of a real release.
    static constexpr std::string_view DemoBundleId = "com.example.zandrix.demo";
    static constexpr std::string_view DemoAdjustAppToken = "demo00000000";
    static constexpr std::string_view DemoFacebookAppId = "1000000000000000";
    static constexpr std::string_view DemoFacebookClientToken = "00000000000000000000000000000000";

    static void Describe(Engine::Fields<AnalyticsServices>& fields);

    static bool IsDemoBundleId();
    static bool IsChinaBundleId();

    void Init() override;

    void ActivateAdjust(bool active) const;
    void ActivateFirebaseAnalytics(bool active) const;
    void ActivateFacebookAnalytics(bool active) const;
    /// True when all three services are up.
    bool IsActivated() const;

    /// Reports a paid impression that the hub has screened.
    void SendAdRevenueEvent(const Ads::AdRevenue& revenue) const;
    /// Always false: this platform has no conversion values.
    bool UpdateConversionValue(User::ConversionValueType type, int value) const;

    const std::string& UserId() const { return userId; }
    void SetUserId(std::string_view id);

    /// Whether the settings are fit for a release; logs why not.
    bool IsValid() const;
    void SetDemoSettings() { adjustAppToken = DemoAdjustAppToken; }
    void ClearSettings() { adjustAppToken.clear(); }

private:
    std::string userId;
    std::string adjustAppToken;
};

} // namespace Zandrix::Analytics
