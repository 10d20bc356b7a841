/*
 * Gives a screen element its life cycle, its immediate changes and its tweens. A tween starts in
 * an overload that stores the two ends in members and hands RunTween a step overload. The step is
 * called with a rate, gets a value between the ends from Along, and applies it through the
 * immediate overload. The ends belong to the part and not to the running tween, so there is one
 * pair per kind. Anchored and world moves share both that pair and the handle, so either one
 * replaces the other.
 */
#include "framework/ui/Parts/GuiParts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

void GuiParts::Describe(Engine::Fields<GuiParts>& fields) {
    fields.Add("hideOnCreate", &GuiParts::hideOnCreate)
        .Add("movementCurve", &GuiParts::movementCurve)
        .Add("scaleCurve", &GuiParts::scaleCurve)
        .Add("rotationCurve", &GuiParts::rotationCurve)
        .Action("Activate", &GuiParts::Activate)
        .Action("Deactivate", &GuiParts::Deactivate)
        .Action("Show", &GuiParts::Show)
        .Action("Hide", &GuiParts::Hide);
}

Engine::RectTransform& GuiParts::MyRect() const {
    return Engine::RectTransform::Of(Owner());
}

Engine::Vec2 GuiParts::MyAnchoredPos() const {
    return MyRect().AnchoredPosition();
}

void GuiParts::OnCreate() {
    // Width and Height answer from this copy. It changes through ChangeSize and ChangeWidth, so a
    // size set directly on the rect does not show up in them.
    size = MyRect().SizeDelta();
    // A part hidden on creation still counts as active, since Hide concerns drawing. UIPanel
    // relies on this flag: its Deactivate passes over inactive parts.
    isActive = true;
    if (hideOnCreate) {
        Hide();
    }
}

void GuiParts::Activate() {
    // A refusal leaves the object and the flag as they were, and OnActivate does not run.
    if (CanActivate()) {
        Owner().SetActive(true);
        OnActivate();
    }
}

void GuiParts::Deactivate() {
    // The hook runs while the object is still on, mirroring Activate, which switches the object on
    // before its hook.
    OnDeactivate();
    Owner().SetActive(false);
}

void GuiParts::ChangeSize(Vec2 newSize) {
    MyRect().SetSizeDelta(newSize);
    size = newSize;
}

void GuiParts::ChangeWidth(int width) {
    size.x = static_cast<float>(width);
    // The height comes from the rect and not from `size`, so a height set elsewhere survives.
    MyRect().SetSizeDelta({size.x, MyRect().SizeDelta().y});
}

void GuiParts::MovePositionOnAnchor(Vec2 idealPos) {
    MyRect().SetAnchoredPosition(idealPos);
}

void GuiParts::MovePositionOnAnchor(Vec3 idealPos) {
    MovePositionOnAnchor(Vec2(idealPos));
    // The anchored move comes first and its resulting x and y are read back, so this call changes
    // z alone.
    Owner().SetLocalPosition({Vec2(MyLocalPos()), idealPos.z});
}

void GuiParts::ChangeCanvasAlpha(float sValue) {
    if (const auto canvasGroup = GetComponent<Engine::CanvasGroup>()) {
        canvasGroup->SetAlpha(sValue);
    }
}

void GuiParts::MovePosition(const Engine::Curve& curve, Vec2 idealPos, float duration, Callback onFinish) {
    // Read at the start of the tween, so a move that replaces a running one goes on from where the
    // part stands.
    startPos = MyAnchoredPos();
    endPos = idealPos;
    // Among the overloads of this name, only the one taking a curve and a rate fits RunTween's
    // `step` parameter, so that one becomes the step.
    RunTween(movementCor, {duration}, curve, &GuiParts::MovePosition, std::move(onFinish));
}

void GuiParts::MovePosition(Vec2 start, Vec2 idealPos, float duration, Callback onFinish) {
    // The jump has to come first: the overload called next takes the current position as its
    // start.
    MovePositionOnAnchor(start);
    MovePosition(idealPos, duration, std::move(onFinish));
}

void GuiParts::MovePosition(Vec2 idealPos, float duration, Callback onFinish) {
    MovePosition(movementCurve, idealPos, duration, std::move(onFinish));
}

void GuiParts::MoveWorldPosition(const Engine::Curve& curve, Vec2 idealPos, float duration, Callback onFinish) {
    startPos = Vec2(MyWorldPos());
    endPos = idealPos;
    RunTween(movementCor, {duration}, curve, &GuiParts::MoveWorldPosition, std::move(onFinish));
}

void GuiParts::ChangeScale(Vec3 start, Vec3 end, const Engine::Curve& curve, float duration, Callback onFinish) {
    // The start is only stored. Unlike MovePosition with a start, nothing changes on screen until
    // the first step.
    startScale = start;
    endScale = end;
    RunTween(scaleCor, {duration}, curve, &GuiParts::ChangeScale, std::move(onFinish));
}

void GuiParts::ChangeScale(Vec3 start, Vec3 end, float duration, Callback onFinish) {
    ChangeScale(start, end, scaleCurve, duration, std::move(onFinish));
}

void GuiParts::ChangeScale(Vec3 idealScale, float duration, Callback onFinish) {
    ChangeScale(LocalScale(), idealScale, duration, std::move(onFinish));
}

void GuiParts::Rotate(const Engine::Curve& curve, float idealDeg, float duration, Callback onFinish) {
    RotateFrom(curve, Owner().LocalEulerAngles(), idealDeg, duration, std::move(onFinish));
}

void GuiParts::Rotate(float idealDeg, float duration, Callback onFinish) {
    Rotate(rotationCurve, idealDeg, duration, std::move(onFinish));
}

void GuiParts::Rotate(float sAngle, float eAngle, float duration, Callback onFinish) {
    // Only the z angle is replaced by `sAngle`; x and y keep their current values.
    RotateFrom(rotationCurve, {Vec2(Owner().LocalEulerAngles()), sAngle}, eAngle, duration, std::move(onFinish));
}

void GuiParts::RotateFrom(const Engine::Curve& curve, Vec3 start, float idealDeg, float duration, Callback onFinish) {
    startAngle = start;
    // x and y are equal at both ends, so the turn stays about z. The angles are blended as plain
    // numbers: from 350 to 10 the part turns back through 180, not on through 360.
    endAngle = {start.x, start.y, idealDeg};
    RunTween(rotationCor, {.duration = duration, .shortest = 0}, curve, &GuiParts::Rotate, std::move(onFinish));
}

void GuiParts::ChangeCanvasAlpha(float sValue, float eValue, float duration, Callback onFinish) {
    startAlpha = sValue;
    endAlpha = eValue;
    // Without a canvas group the steps do nothing but the tween still runs, so `onFinish` does not
    // depend on having one.
    RunTween(alphaCor, {.duration = duration, .shortest = 0}, {}, &GuiParts::ChangeCanvasAlpha, std::move(onFinish));
}

void GuiParts::StopAllTweens() {
    // No end value is written here, so a part stopped half way stays there.
    movementCor.Stop();
    scaleCor.Stop();
    rotationCor.Stop();
}

void GuiParts::MovePosition(const Engine::Curve& curve, float currentRate) {
    MovePositionOnAnchor(Along(curve, currentRate, startPos, endPos));
}

void GuiParts::MoveWorldPosition(const Engine::Curve& curve, float currentRate) {
    // The overload with a single position sets the world position and puts z at 0, so a part with
    // another depth loses it on the first step.
    MovePosition(Along(curve, currentRate, startPos, endPos));
}

void GuiParts::ChangeScale(const Engine::Curve& curve, float currentRate) {
    ChangeScale(Along(curve, currentRate, startScale, endScale));
}

void GuiParts::Rotate(const Engine::Curve& curve, float currentRate) {
    Rotate(Along(curve, currentRate, startAngle, endAngle));
}

void GuiParts::ChangeCanvasAlpha(const Engine::Curve& curve, float currentRate) {
    // This picks the overload with one value, which looks the canvas group up anew at each step.
    ChangeCanvasAlpha(Along(curve, currentRate, startAlpha, endAlpha));
}

} // namespace Velmora
