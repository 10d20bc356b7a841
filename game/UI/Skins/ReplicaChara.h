#pragma once

#include "engine/core/scene/Template.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

class CharactorModel;

/// Lets a copy of a skin's model stand among the UI.
class ReplicaSkin : public Engine::Component {
public:
    static void Describe(Engine::Fields<ReplicaSkin>& fields) { fields.Add("thumbnail", &ReplicaSkin::thumbnail); }

    const Engine::Asset<Engine::Sprite>& Thumbnail() const { return thumbnail; }
    /// Moves it to the UI's layer and takes it out of physics.
    virtual void BecomeUIObj();

private:
    Engine::Asset<Engine::Sprite> thumbnail;
};

/// The replica of a character, which can also be shown as a silhouette.
class ReplicaChara : public ReplicaSkin {
public:
    enum class MatCountType { Single = 0, Multi = 1 };
    /// Where the look lives.
    enum class MatType { Color = 0, Texture = 1 };

    static void Describe(Engine::Fields<ReplicaChara>& fields);

    /// A copy of the model below `parent`, already a UI object.
    static Engine::Ref<ReplicaChara> Make(const Engine::Template<>& model, Engine::SceneObject& parent);
    static Engine::Asset<Engine::Texture> GetSolidTexture(Engine::Color idealColor);

    CharactorModel& MyModel() const;
    MatType MyMatType() const { return matType; }

    void BecomeUIObj() override;
    void BecomeShadow();
    /// Brings back the colours or the textures, but not the gloss.
    void BecomeNormal();

private:
    void ForEachSlot(const std::function<void(Engine::Renderer&, int slot)>& visit) const;

    MatCountType matCountType = MatCountType::Multi;
    MatType matType = MatType::Color;

    std::vector<Engine::Ref<Engine::Renderer>> rendererTransList;
    std::vector<Engine::Asset<Engine::Material>> savedLook; ///< By slot, while it is a silhouette.
};
