/*
 * Finds a camera effect by its type and forwards play and stop calls to it. These calls go through
 * FunctionOf, which adds a missing effect to functionDict, so even stopping a type that was never
 * played creates its component.
 */
#include "framework/Camera/CameraAction.h"

#include "engine/core/Log.h"
#include "framework/Camera/Shake.h"
#include "framework/Camera/Zoom.h"

namespace Velmora {

void CameraAction::OnCreate() {
    for (const auto& function : GetComponentsBelow<CameraFunction>()) {
        // When two effects share a type, the later one in the list replaces the earlier, which can
        // then no longer be reached from here.
        functionDict[function->FunctionType()] = function;
    }
}

void CameraAction::PlayAction(CameraFunctionType type) {
    if (const auto function = FunctionOf(type)) {
        function->PlayAction();
    }
}

void CameraAction::PlayAction(CameraFunctionType type, const CameraFunction::Conditions& conditions) {
    if (const auto function = FunctionOf(type)) {
        function->PlayAction(conditions);
    }
}

void CameraAction::StopAction(CameraFunctionType type) {
    if (const auto function = FunctionOf(type)) {
        function->StopAction();
    }
}

void CameraAction::AddFunction(CameraFunctionType type) {
    switch (type) {
    case CameraFunctionType::ZOOM_IN:
        functionDict[type] = Owner().AddComponent<ZoomIn>();
        return;
    case CameraFunctionType::ZOOM_OUT:
        functionDict[type] = Owner().AddComponent<ZoomOut>();
        return;
    case CameraFunctionType::SHAKE:
        functionDict[type] = Owner().AddComponent<Shake>();
        return;
    }
    Engine::Log::Error("error. camera hasn't {} function.", static_cast<int>(type));
}

Engine::Ref<CameraFunction> CameraAction::FunctionOf(CameraFunctionType type) {
    if (!HasFunction(type)) {
        AddFunction(type);
    }
    // Checked again because AddFunction adds nothing for an unknown type, and indexing the map
    // would then insert an empty entry that HasFunction reports as present.
    return HasFunction(type) ? functionDict[type] : nullptr;
}

} // namespace Velmora
