/*
 * Declares the registration call; ClassRegistry is only forward-declared, which spares callers the
 * engine header.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterCommonComponents(Engine::ClassRegistry& registry);
