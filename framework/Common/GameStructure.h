#pragma once

#include "framework/Common/SingletonComponent.h"

namespace Velmora {

/// The fixed roots of the scene, each made on first use. "GameStructure" holds "Managers", "Observers" and "Common";
/// "LevelDesign" stands at the top.
class GameStructure : public SingletonComponent<GameStructure> {
public:
    using Type = GameStructureType;

    static Engine::SceneObject& Managers();
    static Engine::SceneObject& Observers();
    static Engine::SceneObject& Common();
    static Engine::SceneObject& LevelDesign();
    static void SetManagers(Engine::Ref<Engine::SceneObject> root);
    static void SetObservers(Engine::Ref<Engine::SceneObject> root);
    static void SetCommon(Engine::Ref<Engine::SceneObject> root);
    static void SetLevelDesign(Engine::Ref<Engine::SceneObject> root);

    Engine::SceneObject& MyGameStructure();
    void SetMyGameStructure(Engine::Ref<Engine::SceneObject> top) { gameStructure = top; }

    /// Empty for a value that names no root.
    Engine::Ref<Engine::SceneObject> GetTrans(Type type) const;

    void OnCreate() override;

private:
    void Init();

    Engine::Ref<Engine::SceneObject> gameStructure;
};

} // namespace Velmora
