/*
 * Declares the single call that registers the water components.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterWaterComponents(Engine::ClassRegistry& registry);
