/*
 * Tries the two file-writing tools first as on a device and then as in the editor. Both halves
 * share one directory, so the check that it does not exist has to come before the editor half
 * creates it.
 */
#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "framework/Common/ScriptGenerator.h"
#include "sdk/Common/EditorScreenshotMaker.h"
#include "tests/support/FrameworkTest.h"

namespace {

using DevelopmentToolsTest = FrameworkTest;
namespace EditorScreenshotMaker = Zandrix::EditorScreenshotMaker;

TEST_F(DevelopmentToolsTest, TheyWriteNothingOnADeviceAndNeverOverASource) {
    const std::filesystem::path directory = scratch.Path() / "made";
    const Engine::Picture screen(4, 8);
    EXPECT_FALSE(ScriptGenerator::CreateComponent("Lever", directory));
    EXPECT_FALSE(EditorScreenshotMaker::Save(screen, directory));
    EXPECT_FALSE(std::filesystem::exists(directory));

    host.info.isEditor = true;
    EXPECT_EQ(Engine::Picture::Load(EditorScreenshotMaker::Save(screen, directory).value()).Height(), 8);
    EXPECT_TRUE(ScriptGenerator::CreateComponent("Lever", directory));
    EXPECT_THAT(Engine::Files::Read(directory / "Lever.h").value(), testing::HasSubstr("class Lever : public"));
    // Lever.h exists by now, and a second request is refused so that hand-written code in it is
    // not lost.
    EXPECT_FALSE(ScriptGenerator::CreateComponent("Lever", directory));
}

} // namespace
