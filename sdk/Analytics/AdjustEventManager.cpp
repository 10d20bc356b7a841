#include "sdk/Analytics/AdjustEventManager.h"

#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/Storages/TextValue.h"

#include <algorithm>

namespace Zandrix::Analytics {

AdjustEventManager::AdjustEvent::AdjustEvent(std::string_view eventId) : id(Storages::Trimmed(eventId)) {}

void AdjustEventManager::AdjustEvent::Describe(Engine::Fields<AdjustEvent>& fields) {
    fields.Add("id", &AdjustEvent::id).Add("token", &AdjustEvent::token);
}

void AdjustEventManager::AdjustEvent::Trim() {
    id = std::string(Storages::Trimmed(id));
    token = std::string(Storages::Trimmed(token));
}

void AdjustEventManager::AdjustEventLogData::Describe(Engine::Fields<AdjustEventLogData>& fields) {
    fields.Add("SentEventIds", &AdjustEventLogData::SentEventIds);
}

void AdjustEventManager::Describe(Engine::Fields<AdjustEventManager>& fields) {
    fields.Add("adjustEvents", &AdjustEventManager::adjustEvents);
}

void AdjustEventManager::Init() {
    isInitialized = true;
}

std::set<std::string> AdjustEventManager::GetIds() const {
    std::set<std::string> ids;
    for (const AdjustEvent& event : adjustEvents) {
        ids.insert(event.Id());
    }
    return ids;
}

std::optional<std::string> AdjustEventManager::GetToken(std::string_view id) const {
    const auto found = std::ranges::find(adjustEvents, id, &AdjustEvent::Id);
    return found != adjustEvents.end() ? std::optional(found->Token()) : std::nullopt;
}

std::vector<std::string> AdjustEventManager::GetSentEventIdsInObsolescence() {
    data = IOUtility::EncryptedPrefs::LoadEncryptedObject<AdjustEventLogData>(AdjustEventLogDataKey);
    return data ? data->SentEventIds : std::vector<std::string>{};
}

void AdjustEventManager::SaveData() const {
    IOUtility::EncryptedPrefs::SaveEncryptedString(AdjustEventLogDataKey, data ? Engine::ToJson(*data) : "");
}

} // namespace Zandrix::Analytics
