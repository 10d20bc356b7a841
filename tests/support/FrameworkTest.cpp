/*
 * Adds the framework's components to the SDK's set-up, and loads scenes by wrapping a JSON list of
 * children in a scene asset.
 */
#include "tests/support/FrameworkTest.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Components.h"

#include <fmt/core.h>

void FrameworkTest::Prepare() {
    SdkTest::Prepare();
    Velmora::RegisterComponents(Engine::ClassRegistry::Instance());
}

void FrameworkTest::LoadScene(std::string_view children) {
    WriteAsset("scenes/Test", fmt::format(R"({{ "children": {} }})", children));
    Engine::Scene::Instance().Load("scenes/Test");
}
