/*
 * Runs a routine on each activation that raises the alpha and the scale frame by frame.
 */
#include "sdk/UI/Dialogs/FadingGroup.h"

#include "engine/core/Time.h"

namespace Zandrix::UI {

using namespace Engine;

void FadingGroup::Describe(Fields<FadingGroup>& fields) {
    fields.Add("duration", &FadingGroup::duration).Add("startScale", &FadingGroup::startScale);
}

void FadingGroup::OnEnable() {
    StartRoutine(FadeIn(GetComponent<CanvasGroup>()));
}

Routine FadingGroup::FadeIn(Ref<CanvasGroup> group) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        // Halfway, `left` is 0.5: alpha is 0.5, but only a quarter of the scale difference
        // remains.
        const float left = 1 - elapsed / duration;
        group->SetAlpha(1 - left);
        Owner().SetLocalScale(Vec3(Lerp(1.f, startScale, left * left)));
        co_await NextFrame{};
    }
    // The loop stops short of the exact end values, and a duration of 0 skips it.
    group->SetAlpha(1);
    Owner().SetLocalScale(Vec3(1));
}

} // namespace Zandrix::UI
