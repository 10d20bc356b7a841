/*
 * Takes the camera's view evenly from its present size to a given one, reading and writing either
 * the field of view or the orthographic size.
 */
#include "framework/Camera/Zoom.h"

#include "engine/render/Camera.h"

namespace Velmora {

void Zoom::Describe(Engine::Fields<Zoom>& fields) {
    fields.Include<CameraAnimationFunction>().Add("isPerspective", &Zoom::isPerspective);
}

void Zoom::PlayAction(const Conditions& conditions) {
    if (!AreTwo(conditions)) {
        return;
    }
    const float startSize = isPerspective ? targetCamera->FieldOfView() : targetCamera->OrthographicSize();
    const float endSize = conditions[1];
    if (startSize == endSize) {
        return;
    }
    // Both ends are captured once, so steps don't build on each other: from 60 to 40, a rate of
    // 0.5 gives 50.
    Animate(conditions[0], [this, startSize, endSize](float rate) {
        const float size = Engine::Lerp(startSize, endSize, rate);
        if (isPerspective) {
            targetCamera->SetFieldOfView(size);
        } else {
            targetCamera->SetOrthographicSize(size);
        }
    });
}

} // namespace Velmora
