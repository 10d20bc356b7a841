/*
 * Names the fields of `Lighting` for reading by name, and keeps each light listed in the app's
 * `RenderWorld`, under its instance id, from joining the world until leaving it.
 */
#include "engine/render/Light.h"

#include "engine/core/App.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void Lighting::Describe(Fields<Lighting>& fields) {
    fields.Add("color", &Lighting::color)
        .Add("sky", &Lighting::sky)
        .Add("ground", &Lighting::ground)
        .Add("shadowStrength", &Lighting::shadowStrength)
        .Add("shadowSoftness", &Lighting::shadowSoftness);
}

void Light::OnJoinWorld() {
    AppLocal<RenderWorld>().lights.emplace(InstanceId(), this);
}

void Light::OnLeaveWorld() {
    AppLocal<RenderWorld>().lights.erase(InstanceId());
}

} // namespace Engine
