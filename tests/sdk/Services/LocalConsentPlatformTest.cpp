#include "services/consent/LocalConsentPlatform.h"

#include "engine/core/OnMainThread.h"
#include "engine/ui/input/EventSystem.h"
#include "tests/support/SdkTest.h"

#include <atomic>
#include <filesystem>
#include <thread>

using namespace testing;
using Status = Platform::ConsentPlatform::Status;

/// The platform's worker races with the frame, as a device's does.
class ConsentPlatformThreadsTest : public SdkTest {
protected:
    void SetUp() override { host.info.region = "DE"; }

    /// A user who has never been asked, on a device with nothing stored.
    Services::LocalConsentPlatform& NewUser() {
        Shutdown();
        std::filesystem::remove_all(host.DataDirectory());
        Boot();
        host.waitsForBackgroundWork = false;
        auto& platform = Local<Services::LocalConsentPlatform>();
        platform.UpdateInformation(false, [](const auto&) {});
        EXPECT_TRUE(Await([&platform] { return platform.CurrentStatus() == Status::Required; }));
        return platform;
    }

    /// Runs frames until `done` holds, giving the worker time to keep up however busy the machine is.
    [[nodiscard]] bool Await(const std::function<bool()>& done) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                return done();
            },
            600);
    }
};

TEST_F(ConsentPlatformThreadsTest, AnAskThatComesAsTheFormIsAnsweredShowsNoSecondForm) {
    constexpr int Tries = 30;
    int strayForms = 0;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        auto& platform = NewUser();
        std::atomic<int> dismissed = 0;
        const auto dismiss = Engine::OnMainThread([&dismissed](const std::optional<std::string>& error) {
            EXPECT_EQ(error, std::nullopt);
            ++dismissed;
        });
        platform.LoadAndShowFormIfRequired(dismiss);
        ASSERT_TRUE(Await([] { return CanTap("ConsentFormAccept"); }));

        Press(*Engine::EventSystem::FindTapPoint("ConsentFormAccept"));
        platform.LoadAndShowFormIfRequired(dismiss);
        Release();
        ASSERT_TRUE(Await([&dismissed] { return dismissed == 2 || CanTap("ConsentFormAccept"); }));
        strayForms += CanTap("ConsentFormAccept");
    }
    EXPECT_EQ(strayForms, 0) << "in " << Tries << " tries";
}
