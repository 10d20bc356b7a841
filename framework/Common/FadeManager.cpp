/*
 * Fades the screen by changing the colour of one cover image, taken from the scene or made from a
 * template at creation. Fading in ends with the cover hidden; fading out leaves it showing, so the
 * screen stays covered until something hides it.
 */
#include "framework/Common/FadeManager.h"

#include "engine/core/scene/Template.h"
#include "framework/ui/Parts/ImageParts.h"
#include "framework/ui/Parts/VelmoraCanvas.h"

namespace Velmora {

namespace {

Engine::Ref<ImageParts> MakeBackground() {
    // A scene that brings no background of its own needs a `VelmoraCanvas` by now, as the cover is
    // made under it.
    const auto canvas = Engine::Scene::Instance().FindComponent<VelmoraCanvas>();
    const auto cover =
        Engine::Template<ImageParts>("templates/ui/FadeBackground").Instantiate({.parent = canvas->Owner()});
    cover->MyRect().SetOffsets(Engine::Vec2(0), Engine::Vec2(0));
    cover->ChangeScale(Engine::Vec3(1));
    return cover;
}

} // namespace

void FadeManager::Describe(Engine::Fields<FadeManager>& fields) {
    fields.Add("background", &FadeManager::background);
}

void FadeManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (background) {
        background->Initialize();
        background->ChangeColor(Engine::Color::White());
    } else {
        background = MakeBackground();
    }
}

void FadeManager::FadeIn(Engine::Color color, float duration, Callback onFinish) {
    background->Show();
    background->ChangeColor(color, color.WithAlpha(0), duration, [cover = background, onFinish = std::move(onFinish)] {
        // Hides the cover before calling back, so that a callback which starts another fade does
        // not have its cover hidden again.
        cover->Hide();
        if (onFinish) {
            onFinish();
        }
    });
}

void FadeManager::FadeOut(Engine::Color color, float duration, Callback onFinish) {
    background->Show();
    // Set before the fade starts, so that buttons below can't be pressed while the screen darkens.
    background->UpdateRaycastTarget(true);
    FadeOut(color.WithAlpha(0), color, duration, std::move(onFinish));
}

void FadeManager::FadeOut(Engine::Color startColor, Engine::Color endColor, float duration, Callback onFinish) {
    background->ChangeColor(startColor, endColor, duration, std::move(onFinish));
}

} // namespace Velmora
