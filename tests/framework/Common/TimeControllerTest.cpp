/*
 * Checks that slowing stops at a scale of 0.01, that a fade counts real seconds, and that setting
 * the scale directly cancels a running fade along with its callback.
 */
#include "framework/Common/TimeController.h"

#include "engine/core/Time.h"
#include "tests/support/FrameworkTest.h"

namespace {

using TimeControllerTest = FrameworkTest;

TEST_F(TimeControllerTest, TimeNeverQuiteStopsAndFadesBackOverRealSeconds) {
    Velmora::TimeController& time = Velmora::TimeController::Instance();
    time.SlowTimeScale(5);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0.01f);
    time.FadeTimer(1, 0.5f);
    RunFor(0.55);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);

    time.FadeTimer(3, 0.5f, [] { ADD_FAILURE(); });
    time.UpdateTimeScale(2);
    RunFor(1);
    EXPECT_EQ(Engine::Time::Scale(), 2);
}

} // namespace
