#pragma once

#include "framework/Camera/CameraFunction.h"

namespace Velmora {

/// Takes the camera's view to another size. The conditions are the duration and that size.
class Zoom : public CameraAnimationFunction {
public:
    using CameraFunction::PlayAction;

    static void Describe(Engine::Fields<Zoom>& fields);

    /// Does nothing, not even stop a zoom, when the view has that size already.
    void PlayAction(const Conditions& conditions) override;

protected:
    using CameraAnimationFunction::CameraAnimationFunction;

private:
    bool isPerspective = true; ///< Whether the size is the field of view, rather than the orthographic size.
};

class ZoomIn : public Zoom {
public:
    ZoomIn() : Zoom(CameraFunctionType::ZOOM_IN) {}
};

class ZoomOut : public Zoom {
public:
    ZoomOut() : Zoom(CameraFunctionType::ZOOM_OUT) {}
};

} // namespace Velmora
