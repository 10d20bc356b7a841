/*
 * Declares the function that registers the video component.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterVideoComponents(ClassRegistry& registry);

} // namespace Engine
