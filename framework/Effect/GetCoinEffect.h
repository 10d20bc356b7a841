#pragma once

#include "framework/Spawner/Spawner.h"
#include "framework/ui/Parts/ImageParts.h"

/// A burst of coins, which may then fly to the counter. The coins come from the spawner on its object, whose template
/// is an `ImageParts`.
class GetCoinEffect : public Velmora::GuiParts {
public:
    static void Describe(Engine::Fields<GetCoinEffect>& fields);

    void PlayEffect(int amount) { PlayEffect(Vec3(0), amount); }
    void PlayEffect(Vec3 orgLocalPos, int amount);
    /// Takes every coin back into the pool.
    void Clean() { MySpawner().RemoveAll(); }

protected:
    virtual void PlayAnimation(Velmora::ImageParts& target, Vec3 start);

private:
    Velmora::Spawner& MySpawner() { return CachedElement(spawner); }
    Vec2 GatherPosition() const;
    void Gather(Velmora::ImageParts& coin, Vec2 destination);

    Engine::Ref<Velmora::Spawner> spawner;
    float circleDistance = 250; ///< The radius of the burst, in canvas units.
    bool gatherToIcon = false;
    Engine::Ref<GuiParts> gatherPoint; ///< Without one, the coins fly to the top right of the screen.
    Engine::Curve gatherCurve;
};
