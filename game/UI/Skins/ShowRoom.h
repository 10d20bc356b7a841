#pragma once

#include "engine/core/scene/Template.h"
#include "framework/LevelDesign/MapObject.h"

/// Where the selected character dances.
class SkinViewerPoint : public Velmora::MapObject {
public:
    /// In place of the one that it shows.
    void ShowModel(const Engine::Template<>& model);
    void OnDeactivate() override { Engine::Destroy(obj); }

private:
    Engine::Ref<Engine::SceneObject> obj;
};

/// The turning pedestal of the skin viewer.
class ShowRoom : public Engine::Component {
public:
    static void Describe(Engine::Fields<ShowRoom>& fields) {
        fields.Add("pedestalModel", &ShowRoom::pedestalModel).Add("skinPoint", &ShowRoom::skinPoint);
    }

    void Activate();
    void Deactivate();

private:
    Engine::Ref<Engine::SceneObject> pedestalModel;
    Engine::Ref<Velmora::MapObject> skinPoint;
};

/// The rays that turn behind a new skin.
class Halo : public Engine::Component {
public:
    static void Describe(Engine::Fields<Halo>& fields) { fields.Add("speed", &Halo::speed); }

    void StartRotation();
    void StopRotation() { StopAllRoutines(); }

private:
    int speed = 50; ///< Degrees a second.
};
