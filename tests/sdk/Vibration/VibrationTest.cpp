/*
 * Checks which vibration the manager asks for on different devices, and when it asks for none.
 * Each test arranges the device or the settings, restarts the app so that they take effect, and
 * reads the outcome from the vibration journal.
 */
#include "sdk/Vibration/VibrationManager.h"
#include "services/device/LocalVibrator.h"
#include "tests/support/SdkTest.h"

using namespace testing;
using namespace Zandrix::Vibration;

using VibrationTest = SdkTest;

TEST_F(VibrationTest, EachDeviceGetsTheBestEffectThatItCanPlay) {
    struct Case {
        int osLevel;
        bool hasService;
        VibrationType type;
        std::string_view played;
    };
    // The expected text loses detail with the device: a usage at level 34, amplitudes down to 26,
    // bare timings at 25, and a plain default call without the service.
    const Case cases[] = {
        {34, true, VibrationType::ImpactLight, R"("timings":[20],"amplitudes":[45],"usage":"Media"})"},
        {33, true, VibrationType::NotificationWarning, R"("timings":[0,15,120,15],"amplitudes":[0,45,0,45]})"},
        {26, true, VibrationType::DefaultVibrate, R"("timings":[1000],"amplitudes":[45]})"},
        {25, true, VibrationType::NotificationFailure, R"("timings":[0,15,50,15,50,20]})"},
        {33, false, VibrationType::ImpactHeavy, R"("call":"vibrateDefault"})"},
    };
    for (const Case& device : cases) {
        host.info.osLevel = device.osLevel;
        Restart();
        // This follows the restart because each app has new services.
        Local<Services::LocalVibrator>().hasService = device.hasService;
        ASSERT_TRUE(VibrationManager::Instance().Vibrate(device.type));
        // The journal keeps the entries of earlier rounds, so only the newest belongs to this
        // device.
        EXPECT_THAT(JournalEntries("vibration").back().ToJson(), EndsWith(std::string(device.played)));
    }
}

TEST_F(VibrationTest, NothingVibratesWithTheSwitchOffOrWithoutABackEnd) {
    VibrationManager::Instance().SetEnable(false);
    Restart();
    EXPECT_FALSE(VibrationManager::Instance().Vibrate(VibrationType::ImpactLight));

    PatchAsset("Settings/VibrationManager", R"({"androidVibrator": "Others"})");
    Restart();
    VibrationManager::Instance().SetEnable(true);
    EXPECT_FALSE(VibrationManager::Instance().Vibrate(VibrationType::ImpactLight));
    VibrationManager::Instance().Cancel();
    EXPECT_FALSE(VibrationManager::Instance().SetVibrator(std::make_unique<IosVibrator>()));
    EXPECT_THAT(TakeWarnings(), ElementsAre("The vibrator is not supported: IosVibrator"));
    // The journal spans all runs of the test, so this covers the switched-off attempt too.
    EXPECT_THAT(JournalEntries("vibration"), IsEmpty());
}
