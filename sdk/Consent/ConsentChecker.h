#pragma once

#include "sdk/Common/Ternary.h"

#include <functional>
#include <string_view>

namespace Zandrix::Consent {

/// What one ad network knows of the user's consent. The answers are kept in the plain preferences.
class ConsentChecker {
public:
    enum class Status { Insensitive = 0, Consented = 1, Denied = 2, Unknown = 3, Failed = 4 };
    using StatusHandler = std::function<void(Status)>;

    virtual ~ConsentChecker() = default;

    virtual void Init(float /*timeout*/, StatusHandler inited) { inited(GetConsent()); }
    virtual void SetConsentedAll() {}
    virtual void Reset() {}
    /// Whether the network has to ask this user.
    virtual Ternary GetSensitivity() const { return Ternary::False; }
    virtual Status GetConsent() const { return Status::Insensitive; }

    /// True while an answer may still be needed.
    bool ShouldShowIndicator() const;
    bool IsDecided() const { return !ShouldShowIndicator(); }
};

/// That of the ad-mediation service.
class ApplovinConsentChecker : public ConsentChecker {
public:
    static constexpr std::string_view ConsentKey = "ApplovinConsent";
    static constexpr std::string_view SensitivityKey = "ApplovinSensitivity";

    static ApplovinConsentChecker& Instance();

    /// Starts the mediation, to learn from it whether consent is needed here.
    void Init(float timeout, StatusHandler inited) override;
    void SetConsentedAll() override;
    /// Tells the mediation service that the user has not consented and opts out of the sale of their data.
    void SetRefusedAll();
    void Reset() override;
    Ternary GetSensitivity() const override;
    Status GetConsent() const override;
};

class IronsourceConsentChecker : public ConsentChecker {
public:
    static constexpr std::string_view ConsentKey = "IronsourceConsent";

    static IronsourceConsentChecker& Instance();

    /// Never answers.
    void Init(float /*timeout*/, StatusHandler /*inited*/) override {}
    void SetConsentedAll() override;
    void Reset() override;
    Status GetConsent() const override;
};

class MopubConsentChecker : public ConsentChecker {
public:
    static MopubConsentChecker& Instance();
};

} // namespace Zandrix::Consent
