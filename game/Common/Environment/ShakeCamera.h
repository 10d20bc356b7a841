/*
 * Passes a shake on to the camera provider, size first, then duration.
 */
#pragma once

#include "framework/Camera/CameraProvider.h"

inline void ShakeCamera(float size, float duration) {
    Velmora::CameraProvider::Instance().PlayAction(CameraFunctionType::SHAKE, {size, duration});
}
