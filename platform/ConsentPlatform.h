#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The consent-management platform: it knows where the law asks for a consent form, shows the form and keeps the
/// answer. Called on the main thread; answers come on any thread.
class ConsentPlatform {
public:
    enum class Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    /// Receives what went wrong, or nothing.
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentPlatform() = default;

    /// Finds out whether this user has to be asked; until then the status is unknown.
    virtual void UpdateInformation(bool isUnderAgeOfConsent, Done done) = 0;
    /// Callable from any thread.
    virtual Status CurrentStatus() const = 0;
    /// `dismissed` comes when the user has answered, or without a form when none is required.
    virtual void LoadAndShowFormIfRequired(Done dismissed) = 0;
    /// Lets a user who has answered the form answer it again; the answer that stood holds until then. `dismissed`
    /// comes when the user has answered, or without a form where none applies.
    virtual void LoadAndShowFormAgain(Done dismissed) = 0;

    /// One of the standard "IABTCF_" values that the platform leaves for ad networks to read.
    virtual std::optional<std::string> SharedValue(std::string_view key) const = 0;
};

} // namespace Platform
