#pragma once

#include <string>

namespace Platform {

/// What the operating system knows and decides about the installed app.
class AppEnvironment {
public:
    virtual ~AppEnvironment() = default;

    // Both are empty when there is none.
    /// The package that asked for the install. Needs API level 30.
    virtual std::string InitiatingPackageName() const = 0;
    virtual std::string InstallerPackageName() const = 0;

    /// Sets the strict-mode policy that logs every use of the network on the main thread.
    virtual void LogNetworkUseOnMainThread() = 0;
    virtual bool IsCleartextTrafficPermitted() const = 0;
};

} // namespace Platform
