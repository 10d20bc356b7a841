/*
 * Sends named events to the ad-mediation service and queues them while it has not started. Each
 * Send function ends in TrackEvent, which makes sure the start callback is registered and then
 * either sends or queues. The queue is emptied, oldest first, by OnSdkInitialized after a
 * successful start, or by Initialize when the service is already up. The queue and the flags live
 * in one TrackerState that all functions reach through State().
 */
#include "sdk/Analytics/ApplovinEventManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/OnMainThread.h"
#include "platform/AdMediationService.h"
#include "sdk/Storages/EncryptedPrefs.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zandrix::Analytics::ApplovinEventManager {

namespace {

struct PendingEvent {
    std::string Name;
    ApplovinEventManager::Parameters Parameters;
};

struct TrackerState {
    std::vector<PendingEvent> pendingEvents;
    bool callbacksRegistered = false;
    bool isReady = false;
    bool isSentAppOpen = false;
};

TrackerState& State() {
    return Engine::AppLocal<TrackerState>();
}

Platform::AdMediationService& Service() {
    return Engine::Service<Platform::AdMediationService>();
}

bool CanSendImmediately() {
    // A true flag spares the query. A false one asks the service again, so a start that happened
    // before the callback was registered is still noticed.
    State().isReady = State().isReady || Service().IsInitialized();
    return State().isReady;
}

void TryFlushPendingEvents() {
    if (!CanSendImmediately()) {
        return;
    }
    // The queue is swapped for an empty one before the first send, so an event added meanwhile
    // cannot disturb this loop, and no event is sent twice.
    for (const PendingEvent& event : std::exchange(State().pendingEvents, {})) {
        Service().TrackEvent(event.Name, event.Parameters);
    }
}

void OnSdkInitialized(const Platform::MediationConfiguration& configuration) {
    // After a failed start the flag is false and the queue is kept, so its events can still go out
    // at a later flush.
    State().isReady = configuration.isSuccessful;
    if (configuration.isSuccessful) {
        TryFlushPendingEvents();
    }
}

void RegisterCallbacks() {
    // Both Initialize and TrackEvent come here; the flag lets just the first call subscribe, since
    // a second subscription would run the callback twice.
    if (!std::exchange(State().callbacksRegistered, true)) {
        Service().SubscribeInitialized(Engine::OnMainThread(OnSdkInitialized));
    }
}

std::string ToAppLovinResourceType(ResourceType type) {
    constexpr std::array names{"COINS",  "GEMS", "ENERGY",    "HEARTS",  "XP",
                               "TOKENS", "KEYS", "MATERIALS", "TICKETS", "OTHER"};
    // The order of the names must follow the enum's values: Energy is 2 and picks "ENERGY". The
    // cast to an unsigned type turns a negative value into a huge index, so the one check refuses
    // both -1 and 10.
    const auto index = static_cast<std::size_t>(type);
    if (index >= names.size()) {
        throw std::out_of_range("type");
    }
    return names[index];
}

} // namespace

void Initialize() {
    RegisterCallbacks();
    TryFlushPendingEvents();
}

void TrackEvent(std::string_view eventName, const Parameters& parameters) {
    if (eventName.empty()) {
        Engine::Log::Error("ApplovinEventManager.TrackEvent: eventName is null or empty.");
        return;
    }
    RegisterCallbacks();
    if (CanSendImmediately()) {
        Service().TrackEvent(std::string(eventName), parameters);
    } else {
        // Name and parameters are copied, because the caller's text may be gone when the queue is
        // flushed.
        State().pendingEvents.push_back({std::string(eventName), parameters});
    }
}

void SendEventOfRewardedAdOpportunity() {
    TrackEvent(EventNames::RewardedAdOpportunity);
}

void SendEventOfAdView() {
    TrackEvent(EventNames::AdView);
}

void SendEventOfAdClicked() {
    TrackEvent(EventNames::AdClicked);
}

void SendEventOfAppOpen() {
    if (!std::exchange(State().isSentAppOpen, true)) {
        TrackEvent(EventNames::AppOpen);
    }
}

void SendEventOfLevelStart(int level) {
    TrackEvent(EventNames::LevelStart, {{ParameterNames::Value, std::to_string(level)}});
}

void SendEventOfLevelCompleted(int level) {
    TrackEvent(EventNames::LevelComplete, {{ParameterNames::Value, std::to_string(level)}});
}

void SendEventOfVirtualResourceTransaction(ResourceType type, int amount) {
    // Resolved first, so that a bad type throws before anything is sent or queued.
    const std::string resource = ToAppLovinResourceType(type);
    TrackEvent(EventNames::VirtualResourceTransaction,
               {{ParameterNames::Value, std::to_string(amount)}, {ParameterNames::ResourceType, resource}});
}

void SendEventOfVirtualResourceTransaction(int amount) {
    TrackEvent(EventNames::VirtualResourceTransaction, {{ParameterNames::Value, std::to_string(amount)}});
}

void SendEventOfTutorialComplete() {
    // This flag is kept in stored preferences and outlasts the run, unlike isSentAppOpen, which
    // lives in memory.
    if (!IOUtility::EncryptedPrefs::LoadEncryptedBool(PlayerPrefsKeys::TutorialCompleteSent)) {
        TrackEvent(EventNames::TutorialComplete);
        IOUtility::EncryptedPrefs::SaveEncryptedBool(PlayerPrefsKeys::TutorialCompleteSent, true);
    }
}

void SendEventOfEnergyDepleted() {
    TrackEvent(EventNames::EnergyDepleted);
}

void SendEventOfUseProp() {
    TrackEvent(EventNames::UseProp);
}

void SendEventOfGameShopEnter() {
    TrackEvent(EventNames::GameShopEnter);
}

} // namespace Zandrix::Analytics::ApplovinEventManager
