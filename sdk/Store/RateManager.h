#pragma once

#include "engine/core/data/Fields.h"
#include "sdk/Common/DateText.h"
#include "sdk/Common/SettingsObject.h"
#include "sdk/Common/UnitTimeSpan.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Zandrix::Store::Rate {

/// Asks the player for stars. Many lead to the store's review page and few to a feedback mail; a prompt that is
/// dismissed comes back later.
class RateManager : public SettingsObject<RateManager> {
public:
    enum class RateState { Unrated = 0, Rated = 1, Refusal = 2 };

    static constexpr std::string_view RateDataKey = "RateData";

    struct RateData {
        static void Describe(Engine::Fields<RateData>& fields);

        /// The earliest date when the stored text is not one.
        std::chrono::local_seconds ChangedStateDateTime() const { return DateText::Parse(changedStateDateTime); }

        RateState State = RateState::Unrated;
        int RateScore = 0;   ///< 0 when none was given.
        int CountToShow = 0; ///< Ratings and dismissals so far.
        std::string changedStateDateTime = DateText::Format(DateText::Lowest);
    };

    static void Describe(Engine::Fields<RateManager>& fields);

    void Init() override;

    int CountToShow() const { return data.CountToShow; }
    int RateScore() const { return data.RateScore; }

    /// Shows the prompt when it is due or `forced`, and says whether it did. `onComplete` comes when it has closed.
    bool ShowRateDialog(bool forced, std::function<void()> onComplete = {});
    void Rate(int score);
    void Postpone() { SetState(RateState::Unrated, 0); }
    void SetState(RateState state, int score);

    void LoadData();
    void SaveData() const;
    void ResetData();

private:
    bool IsPromptDue() const;

    UnitTimeSpan intervalOnPostponed = UnitTimeSpan::CreateFromTotalHours(12);
    UnitTimeSpan intervalOnRefused = UnitTimeSpan::OneYear;

    RateData data;
};

} // namespace Zandrix::Store::Rate
