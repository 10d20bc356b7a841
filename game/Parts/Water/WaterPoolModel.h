#pragma once

#include "engine/core/Event.h"
#include "engine/physics/RigidBody.h"

class BaseCharactor;

/// A body of water: a trigger, tagged as the sea, in which people drown and weigh less.
class WaterPoolModel : public Engine::Component {
public:
    static void Describe(Engine::Fields<WaterPoolModel>& fields);

    Engine::Vec3 SurfacePos() const { return surface->Position(); }

    Engine::Event<BaseCharactor&> onEnterAction;
    Engine::Event<BaseCharactor&> onExitAction;

private:
    struct TargetInfo {
        Engine::Ref<Engine::RigidBody> rb;
        Engine::Ref<BaseCharactor> chara;
    };

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnFixedUpdate() override;

    Engine::Ref<Engine::SceneObject> surface;
    bool useFloater = true; ///< Whether it buoys people up.

    std::vector<TargetInfo> targetList;
};
