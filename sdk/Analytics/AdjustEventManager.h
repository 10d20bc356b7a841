#pragma once

#include "engine/core/data/Fields.h"
#include "sdk/Common/SettingsObject.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrix::Analytics {

/// The table of the events that the attribution service receives, each under a token of its own.
class AdjustEventManager : public SettingsObject<AdjustEventManager> {
public:
    static constexpr std::string_view AdjustEventLogDataKey = "AdjustEventLog";

    class AdjustEvent {
    public:
        AdjustEvent() = default;
        explicit AdjustEvent(std::string_view eventId);

        static void Describe(Engine::Fields<AdjustEvent>& fields);

        const std::string& Id() const { return id; }
        const std::string& Token() const { return token; }
        void Trim();

    private:
        std::string id; ///< The event's name.
        std::string token;
    };

    /// Where earlier versions logged their once-only events. It now only seeds the hub's log.
    struct AdjustEventLogData {
        static void Describe(Engine::Fields<AdjustEventLogData>& fields);

        std::vector<std::string> SentEventIds;
    };

    static void Describe(Engine::Fields<AdjustEventManager>& fields);

    void Init() override;

    std::set<std::string> GetIds() const;
    std::optional<std::string> GetToken(std::string_view id) const;

    std::vector<std::string> GetSentEventIdsInObsolescence();
    /// Stores the old log as this run has read it: as missing when it has read none.
    void SaveData() const;

private:
    std::vector<AdjustEvent> adjustEvents;
    std::optional<AdjustEventLogData> data;
};

} // namespace Zandrix::Analytics
