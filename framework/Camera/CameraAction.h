#pragma once

#include "framework/Camera/CameraFunction.h"

#include <map>

namespace Velmora {

/// The effects of a camera by type: those on and below its object, and any other made on first use.
class CameraAction : public Engine::Component {
public:
    void OnCreate() override;

    void PlayAction(CameraFunctionType type);
    void PlayAction(CameraFunctionType type, const CameraFunction::Conditions& conditions);
    void StopAction(CameraFunctionType type);

    bool HasFunction(CameraFunctionType type) const { return functionDict.contains(type); }
    void AddFunction(CameraFunctionType type);

private:
    /// Empty for a type that does not exist.
    Engine::Ref<CameraFunction> FunctionOf(CameraFunctionType type);

    std::map<CameraFunctionType, Engine::Ref<CameraFunction>> functionDict;
};

} // namespace Velmora
