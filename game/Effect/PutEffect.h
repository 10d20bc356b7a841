#pragma once

#include "framework/Effect/BaseEffect.h"
#include "framework/Spawner/ObjectType.h"

#include <string_view>

/// The error for a part that wanted something which the spawner tables lack. `user` says who goes without it.
void ReportMissing(Velmora::ObjectType type, std::string_view user);

// When the spawner tables lack the type, each logs an error and comes back empty, or does nothing.

/// A throw-away effect at the origin of `parent`, which takes it along when it goes. It keeps its size and rotation.
Engine::Ref<Velmora::BaseEffect> PutEffect(Velmora::ObjectType type, Engine::Ref<Engine::SceneObject> parent);

/// Plays a pooled effect there (or emits `count` particles), and gives it back to its pool when it is over.
void PlayPooledEffect(Velmora::ObjectType type, Engine::Vec3 position, int count = 0);

/// A throw-away model in the pose that its template gives it below `parent`.
Engine::Ref<Engine::SceneObject> PutModel(Velmora::ObjectType type, Engine::SceneObject& parent);
