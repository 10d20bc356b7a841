#pragma once

#include "engine/render/Camera.h"

/// Sizes are in world units, at `distance` in front of the camera.
namespace Zandrix::CameraExtensions {

/// The width and height of what the camera sees.
Engine::Vec2 GetScreenSize(const Engine::Camera& camera, float distance);

// These change the field of view, or the size of an orthographic camera.
void ZoomToFitWidth(Engine::Camera& camera, float idealWidth, float distance);
void ZoomToFitHeight(Engine::Camera& camera, float idealHeight, float distance);

} // namespace Zandrix::CameraExtensions
