/*
 * Keeps the environment that colour schemes are taken from: the one named by the scene or, failing
 * that, the shipped one if it exists. Lookups by number go on to the environment's normal schema.
 */
#include "framework/Color/EnvironmentManager.h"

namespace {

constexpr std::string_view ShippedEnvironment = "Cranvox/Environment";

} // namespace

void EnvironmentManager::Describe(Engine::Fields<EnvironmentManager>& fields) {
    fields.Add("myEnvironment", &EnvironmentManager::myEnvironment);
}

Engine::Asset<Engine::Material> EnvironmentManager::InitMat(const Engine::Material& orgMat, Engine::Color color) {
    // Colours a copy, so other users of the original material keep their colour.
    auto material = std::make_shared<Engine::Material>(orgMat);
    material->color = color;
    return material;
}

void EnvironmentManager::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(Velmora::GameStructureType::Manager);
    // A missing resource is no error yet; it becomes one when `GetColorInfo` is called.
    if (!myEnvironment && Engine::Resources::Exists(ShippedEnvironment)) {
        myEnvironment = Engine::Resources::Instance().Load<Velmora::Environment>(ShippedEnvironment);
    }
}

const Velmora::ColorInfo& EnvironmentManager::GetColorInfo(int num) const {
    if (!myEnvironment) {
        throw Engine::DataError(fmt::format("{} is missing, so there are no colour schemes", ShippedEnvironment));
    }
    return myEnvironment->MyColorSchema().GetInfo(num);
}
