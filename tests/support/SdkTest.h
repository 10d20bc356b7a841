#pragma once

#include "tests/support/AppTest.h"

#include <string>
#include <string_view>
#include <vector>

/// An app with the local services and the SDK's components. The SDK's managers work on first use, as always, but its
/// start-up runs only when a test asks, so that the test can arrange the services first.
class SdkTest : public AppTest {
protected:
    /// Leaves consent to the mediation service, so that no dialog comes between a test and what it is about.
    SdkTest() { PatchAsset("Settings/AdManager", R"({"UsesApplovinConsentFlow": true})"); }

    /// A fixture that overrides this calls it first.
    void Prepare() override;

    /// Runs the start-up hook, and no frame.
    static void StartSdk();

    /// A local service by its own class, such as `Services::LocalVibrator`. Each app has new ones.
    template <class T>
    static T& Local() {
        return Engine::Service<T>();
    }

    // The journal of that name, over all runs of the test; with `call`, only those entries.
    std::vector<Engine::Reader> JournalEntries(std::string_view name, std::string_view call = {});
    /// The member of each entry that has it: a string as it is, anything else as JSON.
    std::vector<std::string> JournalValues(std::string_view name, std::string_view member, std::string_view call = {});
    std::vector<std::string> JournalCalls(std::string_view name) { return JournalValues(name, "call"); }

    /// Sends the app to the background for that long, and brings it back.
    void StayAway(std::chrono::system_clock::duration time);
};
