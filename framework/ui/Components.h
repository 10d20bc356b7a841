#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Velmora {

/// Lets data name the panels, parts, texts and widgets.
void RegisterUIComponents(Engine::ClassRegistry& registry);

} // namespace Velmora
