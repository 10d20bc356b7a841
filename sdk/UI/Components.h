/*
 * Declares the function that registers the SDK's UI component types.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Zandrix {

void RegisterUIComponents(Engine::ClassRegistry& registry);

} // namespace Zandrix
