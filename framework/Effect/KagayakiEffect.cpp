/*
 * Sweeps a shine over a part by moving the horizontal anchors of a child. ChangeKagayaki starts a
 * tween whose steps go through UpdateKagayaki to PlaceShine, which ResetPos also uses.
 */
#include "framework/Effect/KagayakiEffect.h"

#include "engine/ui/RectTransform.h"

namespace {

// In widths of the part: both lie outside it.
constexpr float SweepStart = -0.5f;
constexpr float SweepEnd = 1.7f;

} // namespace

void KagayakiEffect::Describe(Engine::Fields<KagayakiEffect>& fields) {
    fields.Include<GuiParts>().Add("kagayakiRectTrans", &KagayakiEffect::kagayakiRectTrans);
}

void KagayakiEffect::ShowKagayaki(Vec2 barSize, float fillRate, float duration) {
    // A bar 200 wide and filled to 0.4 makes the part 80 wide, at full height.
    ChangeSize({barSize.x * fillRate, barSize.y});
    ShowKagayaki(duration);
}

void KagayakiEffect::ResetPos() {
    // Stopped first, or the next step would move the shine away again.
    kagayakiCor.Stop();
    PlaceShine(SweepStart);
}

void KagayakiEffect::ChangeKagayaki(float duration, const Engine::Curve& curve) {
    RunTween(kagayakiCor, {duration}, curve, &KagayakiEffect::UpdateKagayaki);
}

void KagayakiEffect::UpdateKagayaki(const Engine::Curve& curve, float currentRate) {
    // A curve value of 0.5 gives -0.5 + 2.2 * 0.5 = 0.6.
    PlaceShine(Velmora::Along(curve, currentRate, SweepStart, SweepEnd));
}

void KagayakiEffect::PlaceShine(float anchorX) {
    Engine::RectTransform& shine = *kagayakiRectTrans;
    shine.SetAnchors({anchorX, shine.AnchorMin().y}, {anchorX, shine.AnchorMax().y});
    // With no offset, the anchors alone place the shine, whatever the part's size.
    shine.SetAnchoredPosition(Vec2(0));
}
