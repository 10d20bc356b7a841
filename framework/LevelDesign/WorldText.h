/*
 * Puts a text component behind the map object's show and hide, and adds a colour that can be set
 * at once or faded. The component is found in OnCreate, and the calls that read or change the text
 * go straight to it, so creation comes first.
 */
#pragma once

#include "engine/render/text/TextMesh.h"
#include "framework/LevelDesign/MapObject.h"

namespace Velmora {

/// A map object that is the text on its object. Its colour is one more kind of tween.
class WorldText : public MapObject {
public:
    static void Describe(Engine::Fields<WorldText>& fields);

    void OnCreate() override;
    void Show() override { textMesh->SetEnabled(true); }
    void Hide() override { textMesh->SetEnabled(false); }

    Engine::Color MyColor() const { return textMesh->MyColor(); }
    void UpdateText(std::string_view text) { textMesh->SetText(text); }
    void UpdateFontSize(int size) { textMesh->SetFontSize(size); }

    void ChangeColor(Engine::Color ideal) { textMesh->SetColor(ideal); }
    void ChangeColor(Engine::Color ideal, float duration, Callback onFinish = {});
    void ChangeColor(Engine::Color start, Engine::Color ideal, float duration, Callback onFinish = {});
    void ChangeColor(const Engine::Curve& curve, Engine::Color ideal, float duration, Callback onFinish = {});

private:
    Engine::Ref<Engine::TextMesh> textMesh;
    Engine::Curve colorCurve;
    // Apart from the base's three handles, so starting a fade replaces no movement, scale or
    // rotation.
    Engine::RoutineHandle colorCor;
};

} // namespace Velmora
