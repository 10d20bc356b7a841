#pragma once

#include "engine/core/scene/Component.h"

#include <functional>

class BubbleEffect;
class WaterPool;

/// A drain of a pool.
class WaterSucker : public Engine::Component {
public:
    static void Describe(Engine::Fields<WaterSucker>& fields);

    virtual Engine::Vec3 SuckPos() const { return suckingPoint->Position(); }
    virtual void Prepare(WaterPool& /*pool*/) {}
    /// Opens the drain.
    virtual void StartSucking();
    /// No more water comes.
    virtual void FinishSucking();

    /// Asked when the drain opens: whether water will run into it.
    std::function<bool(WaterSucker&)> onSuckFunc;

protected:
    void OnCreate() override;
    /// A gush of bubbles at the mouth.
    void PlayBurst();

    Engine::Ref<Engine::SceneObject> suckingPoint; ///< The mouth.
    bool sucking = false;

private:
    bool showBubbleEffectOnCreate = true;
    Engine::Ref<BubbleEffect> bubbleEffect;
};
