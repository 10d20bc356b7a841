/*
 * Sets up the SDK on local services and reads back what those services wrote to their journals.
 * `JournalEntries` filters by call, and `JournalValues` picks one member from what is left.
 */
#include "tests/support/SdkTest.h"

#include "sdk/Common/RuntimeInitializer.h"
#include "sdk/Components.h"
#include "services/Journal.h"
#include "services/LocalServices.h"

void SdkTest::Prepare() {
    Services::ProvideLocalServices(*app);
    Zandrix::RegisterComponents(Engine::ClassRegistry::Instance());
}

void SdkTest::StartSdk() {
    Zandrix::RuntimeInitializer::InitializeBeforeSceneLoad();
}

std::vector<Engine::Reader> SdkTest::JournalEntries(std::string_view name, std::string_view call) {
    std::vector<Engine::Reader> entries = Services::Journal(host, name).Entries();
    // An empty `call` keeps all entries.
    std::erase_if(entries, [call](const auto& entry) { return !call.empty() && entry["call"].AsString() != call; });
    return entries;
}

std::vector<std::string> SdkTest::JournalValues(std::string_view name, std::string_view member, std::string_view call) {
    std::vector<std::string> values;
    for (const Engine::Reader& entry : JournalEntries(name, call)) {
        // Entries without the member are skipped, so the values may be fewer than the entries.
        if (const auto value = entry.Find(member)) {
            values.push_back(value->IsString() ? value->AsString() : value->ToJson());
        }
    }
    return values;
}

void SdkTest::StayAway(std::chrono::system_clock::duration time) {
    app->Pause(true);
    // The time passes between pause and resume, so the app meets it as an absence.
    host.PassTime(time);
    app->Pause(false);
}
