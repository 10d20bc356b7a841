/*
 * Declares a social service that runs in the process. Its settings and the outcome of
 * initialization are public, so whoever owns the object can choose them, while the interface only
 * reads them.
 */
#pragma once

#include "platform/Social.h"
#include "services/Journal.h"
#include "services/Responder.h"

#include <atomic>

namespace Services {

/// Writes all that it is told to the journal "social".
class LocalSocial : public Platform::Social {
public:
    explicit LocalSocial(Platform::Device& device) : initialization(device), journal(device, "social") {}

    Settings AppSettings() const override { return settings; }
    void SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Location> location) override;
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override { journal.Append("activateApp"); }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Platform::EventParameters& parameters) override;

    // While it fails, Initialize never calls back and the flag stays as it was.
    Responder initialization;
    // AppSettings() returns a copy, so a change made here shows from the next call on.
    Settings settings{{"local"}, "local"};

private:
    Journal journal;
    // Atomic because the responder's answer sets it while others may be reading it. Nothing sets
    // it back to false.
    std::atomic<bool> isInitialized = false;
};

} // namespace Services
