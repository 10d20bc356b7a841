#pragma once

namespace Engine {

class ClassRegistry;

/// Lets data name the components of the engine.
void RegisterComponents(ClassRegistry& registry);

} // namespace Engine
