/*
 * Adds the concrete camera components to the class registry. CameraFunction and
 * CameraAnimationFunction stay out: their constructors are protected, so they serve only as bases.
 */
#include "framework/Camera/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Camera/CameraAction.h"
#include "framework/Camera/CameraProvider.h"
#include "framework/Camera/Shake.h"
#include "framework/Camera/TargetTracker.h"
#include "framework/Camera/Zoom.h"

namespace Velmora {

void RegisterCameraComponents(Engine::ClassRegistry& registry) {
    registry.Add<CameraAction, CameraProvider, Shake, TargetTracker, TargetTrackingCamera, ZoomIn, ZoomOut>();
}

} // namespace Velmora
