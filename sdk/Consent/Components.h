/*
 * Declares the consent area's registration; a forward declaration suffices for the reference.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Zandrix {

void RegisterConsentComponents(Engine::ClassRegistry& registry);

} // namespace Zandrix
