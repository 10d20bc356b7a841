#pragma once

#include "engine/ui/input/BoundEvent.h"
#include "engine/ui/input/PointerEvent.h"
#include "framework/ui/Parts/ImageParts.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Velmora {

/// A button whose face dips when it is tapped, and which then raises `onClick`.
///
/// Its own image is what takes the taps. Nothing below it should, or ignoring and hiding it will not stop them.
class ButtonParts : public ImageParts, public Engine::IPointerClickHandler {
public:
    using ImageParts::ChangeColor;

    static void Describe(Engine::Fields<ButtonParts>& fields);

    void Show() override;
    void Hide() override;
    /// Of the face.
    void ChangeColor(Engine::Color color) override { buttonImage->ChangeColor(color); }
    void ChangeColor(Engine::Color mainColor, Engine::Color shadowColor);
    /// The first text on or below the face.
    void ChangeSentence(std::string_view str);
    void ChangeSentenceWithLocalizer(std::string_view id);

    void OnPointerClick(const Engine::PointerEvent& data) override;
    /// Moves the face along its movement curve, and clicks when that is over.
    virtual void PlayAnimation();
    virtual void OnClick() { onClick.Raise(); }
    virtual void Ignore() { UpdateRaycastTarget(false); }
    virtual void Enable() { UpdateRaycastTarget(true); }
    /// Takes one more tap.
    void EnableOnlyOnce();
    void ResistEvent(Callback onClickAction) { onClick.Subscribe(std::move(onClickAction)); }

    Engine::BoundEvent onClick;

protected:
    Engine::Ref<ImageParts> buttonImage; ///< The face.
    Engine::Ref<ImageParts> shadowImage; ///< Optional.
    bool isOnlyOnce = false;             ///< After a tap it ignores the next ones until it is enabled again.
    bool useAniamtion = true;
    bool useHaptic = true;

private:
    void SetGroupAlpha(float alpha);
};

} // namespace Velmora
