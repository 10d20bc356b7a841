/*
 * Turns scene objects by endless per-frame routines, and keeps one dancing replica of the chosen
 * character. A turn belongs to the component that started it and lasts until that component stops
 * its routines.
 */
#include "game/UI/Skins/ShowRoom.h"

#include "engine/core/Time.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/UI/Skins/ReplicaChara.h"

namespace {

constexpr float PedestalSpeed = 20;

Engine::Routine Spin(Engine::Ref<Engine::SceneObject> object, Engine::Vec3 degreesPerSecond) {
    while (true) {
        // Frame time scales the step: at 60 frames a second the pedestal's 20 degrees come in
        // steps of a third of a degree.
        object->Rotate(degreesPerSecond * Engine::Time::Delta());
        co_await Engine::NextFrame{};
    }
}

} // namespace

void SkinViewerPoint::ShowModel(const Engine::Template<>& model) {
    Engine::Destroy(obj);
    Activate();
    const auto replica = ReplicaChara::Make(model, Owner());
    replica->MyModel().PlayDance();
    obj = replica->Owner();
}

void ShowRoom::Activate() {
    StartRoutine(Spin(pedestalModel, Engine::Axis::Y * PedestalSpeed));
    skinPoint->Activate();
}

void ShowRoom::Deactivate() {
    StopAllRoutines();
    skinPoint->Deactivate();
}

void Halo::StartRotation() {
    StartRoutine(Spin(Owner(), Engine::Axis::Z * static_cast<float>(speed)));
}
