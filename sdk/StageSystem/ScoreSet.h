#pragma once

#include "engine/core/data/Fields.h"

#include <cstdint>

namespace Zandrix::StageSystem {

/// What is stored about one stage.
struct ScoreSet {
    static void Describe(Engine::Fields<ScoreSet>& fields) {
        fields.Add("playCount", &ScoreSet::playCount)
            .Add("clearCount", &ScoreSet::clearCount)
            .Add("lastScore", &ScoreSet::lastScore)
            .Add("lastContinueCount", &ScoreSet::lastContinueCount)
            .Add("totalScore", &ScoreSet::totalScore)
            .Add("totalContinueCount", &ScoreSet::totalContinueCount)
            .Add("bestScore", &ScoreSet::bestScore)
            .Add("isStartStageCalled", &ScoreSet::isStartStageCalled);
    }

    /// 0 before the first clear.
    double AverageScore() const { return clearCount > 0 ? static_cast<double>(totalScore) / clearCount : 0; }

    int playCount = 0;
    int clearCount = 0;
    std::int64_t lastScore = 0;
    int lastContinueCount = 0;
    std::int64_t totalScore = 0;
    int totalContinueCount = 0;
    std::int64_t bestScore = 0;
    bool isStartStageCalled = false; ///< A start has been counted that no end has matched yet.
};

} // namespace Zandrix::StageSystem
