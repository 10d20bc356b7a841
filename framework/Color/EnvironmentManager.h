#pragma once

#include "framework/Color/Environment.h"
#include "framework/Common/SingletonComponent.h"

/// Holds the environment for everyone.
class EnvironmentManager : public Velmora::SingletonComponent<EnvironmentManager> {
public:
    static void Describe(Engine::Fields<EnvironmentManager>& fields);

    /// A copy of the material in another colour.
    static Engine::Asset<Engine::Material> InitMat(const Engine::Material& orgMat, Engine::Color color);

    void OnCreate() override;

    /// Empty when the scene names none and the shipped one is missing.
    const Engine::Asset<Velmora::Environment>& MyEnvironment() const { return myEnvironment; }
    void SetMyEnvironment(Engine::Asset<Velmora::Environment> environment) { myEnvironment = std::move(environment); }

    /// The scheme of a level or a group. Throws without an environment.
    const Velmora::ColorInfo& GetColorInfo(int num) const;
    void Refresh() {}

private:
    Engine::Asset<Velmora::Environment> myEnvironment;
};
