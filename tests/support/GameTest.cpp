/*
 * Runs the game through a `Playtest::Session` made from `setup`. Assets and stages go into the
 * setup first, then `Launch` or `PlayStage` creates the session. The other helpers that use the
 * session need it to exist. Failures to get somewhere are thrown, which ends the test at once.
 */
#include "tests/support/GameTest.h"

#include "engine/core/data/Resources.h"
#include "tools/playtest/Finger.h"

#include <fmt/core.h>

using namespace Engine;

void GameTest::TearDown() {
    // A test that never launched has no session, and so no log to check.
    if (session) {
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

void GameTest::WriteAsset(std::string_view name, std::string_view text) {
    setup.assets[Resources::FileNameOf(name)] = text;
}

void GameTest::Launch() {
    session.emplace(setup);
    ReachTitle();
}

void GameTest::Restart(bool isKilled) {
    session->Restart(isKilled);
    ReachTitle();
}

void GameTest::ReachTitle() {
    if (!session->ReachTitle()) {
        throw std::runtime_error("the game never came to its title screen");
    }
}

void GameTest::PlayStage(std::string_view json) {
    WriteAsset("stages/under-test", json);
    // Replaces the whole list, so the stage under test is the only one.
    setup.stages = {"under-test"};
    Launch();
    if (!session->TapToStart()) {
        throw std::runtime_error("the first tap did not start play");
    }
}

bool GameTest::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    return session->WaitUntil(done, limitSeconds);
}

void GameTest::Play(std::string_view script) {
    Playtest::Finger(*session).Play(Reader::Parse(script, "the test's script").As<Playtest::Script>());
}

void GameTest::TapOn(std::string_view name, double limitSeconds) {
    // The attempt to tap is itself the condition, so no frame passes between finding the element
    // within reach and tapping it.
    if (!RunUntil([&] { return session->TapOn(name); }, limitSeconds)) {
        throw std::runtime_error(fmt::format("no tap can reach an element called \"{}\"", name));
    }
}

SceneObject& GameTest::Find(std::string_view name) {
    const Ref<SceneObject> found = Scene::Instance().Find(name);
    if (!found) {
        throw std::runtime_error(fmt::format("no active object is called \"{}\"", name));
    }
    return *found;
}
