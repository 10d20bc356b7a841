/*
 * Checks template names as data is read, loads the named tree when it is used, and leaves the
 * copying to TreeCopier.
 */
#include "engine/core/scene/Template.h"

#include "engine/core/data/Resources.h"
#include "engine/core/scene/TreeCopier.h"
#include "engine/core/scene/TreeLoader.h"

#include <fmt/core.h>

namespace Engine {

namespace {

struct LoadedTemplate {
    Ref<SceneObject> top;

    void Read(const Reader& reader) { top = TreeLoader::Load(reader); }
};

} // namespace

Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
    return TreeCopier::CopyIntoScene(original, placement);
}

namespace Detail {

const SceneObject& LoadTemplate(const std::string& name) {
    if (name.empty()) {
        throw DataError("a template was used that data did not name");
    }
    SceneObject& top = *Resources::Instance().Load<LoadedTemplate>(name)->top;
    // A top object without a name takes the last part of the file's: "templates/Rock" gives
    // "Rock". Without a slash, rfind gives npos, npos + 1 wraps to 0, and the whole name is used.
    if (top.Name().empty()) {
        top.SetName(name.substr(name.rfind('/') + 1));
    }
    return top;
}

std::string ReadTemplateName(const Reader& reader) {
    // Null is allowed and gives the empty name, which LoadTemplate refuses on use.
    if (reader.IsNull()) {
        return {};
    }
    if (!Resources::Exists(reader.AsString())) {
        reader.Fail(fmt::format("there is no template \"{}\"", reader.AsString()));
    }
    return reader.AsString();
}

void ThrowTemplateLacks(const std::string& name, std::string_view typeName) {
    throw DataError(fmt::format("{}.json: the top object has no {}", name, typeName));
}

} // namespace Detail

} // namespace Engine
