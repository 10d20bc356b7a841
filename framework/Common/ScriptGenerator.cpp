/*
 * Fills a header template with a class name and writes it as that class's file.
 */
#include "framework/Common/ScriptGenerator.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"

#include <fmt/core.h>

namespace ScriptGenerator {

namespace {

// This is a fmt format string: `{0}` becomes the class name, and a doubled brace comes out as a
// single one, so literal braces added here must be doubled too.
constexpr std::string_view Header = R"(#pragma once

#include "engine/core/scene/Component.h"

class {0} : public Engine::Component {{
public:
    static void Describe(Engine::Fields<{0}>& /*fields*/) {{}}
}};
)";

} // namespace

bool CreateComponent(std::string_view className, const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / fmt::format("{}.h", className);
    if (!Engine::CurrentDevice().Info().isEditor || std::filesystem::exists(file)) {
        return false;
    }
    Engine::Files::Write(file, fmt::format(Header, className));
    return true;
}

} // namespace ScriptGenerator
