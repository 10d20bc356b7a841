#pragma once

#include "platform/AppEnvironment.h"
#include "services/Journal.h"

namespace Services {

/// An app that no store installed, on a system that allows no clear-text traffic. Its journal is "environment".
class LocalAppEnvironment : public Platform::AppEnvironment {
public:
    explicit LocalAppEnvironment(Platform::Device& device) : journal(device, "environment") {}

    std::string InitiatingPackageName() const override { return initiatingPackageName; }
    std::string InstallerPackageName() const override { return installerPackageName; }
    void LogNetworkUseOnMainThread() override { journal.Append("logNetworkUseOnMainThread"); }
    bool IsCleartextTrafficPermitted() const override { return false; }

    std::string initiatingPackageName;
    std::string installerPackageName;

private:
    Journal journal;
};

} // namespace Services
