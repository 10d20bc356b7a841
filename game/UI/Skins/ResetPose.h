#pragma once

#include "engine/core/scene/SceneObject.h"

/// Puts what a pool has handed out at its parent's origin, unturned and unscaled.
inline void ResetPose(Engine::SceneObject& object) {
    object.SetLocalPose(Engine::Vec3{0}, Engine::NoRotation, Engine::Vec3{1});
}
