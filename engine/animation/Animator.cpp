/*
 * Keeps a stack of running clips and writes their blended pose to the objects below the owner.
 * `Play` replaces the stack and `CrossFade` adds to it, while `Tick` moves the clips on, drops the
 * covered ones and applies the result. The first tick with something to play also binds joints to
 * objects by name and records their rest poses, against which later poses are computed. Playbacks
 * point into the clip set and bindings view its joint names, so both rely on that set staying in
 * place.
 */
#include "engine/animation/Animator.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Ticker.h"
#include "engine/core/Time.h"

#include <glm/common.hpp>

namespace Engine {

namespace {

using Animators = Ticker<Animator, Phase::Animation>;

/// The fade into the state that follows a clip.
constexpr float NextFadeSeconds = 0.15f;
constexpr float FullTurn = 360;

/// Each angle goes the shorter way round.
JointPose Mix(const JointPose& from, const JointPose& to, float weight) {
    // From 350 to 10 degrees the difference is -340, which rounds to -1 full turn and becomes +20,
    // so halfway is 360 and not 180.
    const Vec3 turn = to.turn - from.turn;
    return {
        .offset = Lerp(from.offset, to.offset, weight),
        .turn = from.turn + (turn - FullTurn * glm::round(turn / FullTurn)) * weight,
        .scale = Lerp(from.scale, to.scale, weight),
        .shown = Lerp(from.shown, to.shown, weight),
    };
}

} // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("clips", &Animator::clips).Add("start", &Animator::startState).Add("speed", &Animator::speed);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const AnimationClip* clip = FindClip(state)) {
        playbacks = {{.clip = clip, .time = normalizedTime * clip->length}};
    }
}

void Animator::CrossFade(std::string_view state, float seconds, float startSeconds) {
    const AnimationClip* clip = FindClip(state);
    // A loop that is already on top is not restarted, so this can be called every frame; a clip
    // that plays once does start again.
    if (clip && !(clip->loops && State() == state)) {
        playbacks.push_back(
            {.clip = clip, .time = startSeconds, .weight = seconds > 0 ? 0.f : 1.f, .fadeSeconds = seconds});
    }
}

std::string_view Animator::State() const {
    return playbacks.empty() ? std::string_view{} : playbacks.back().clip->name;
}

void Animator::OnJoinWorld() {
    AppLocal<Animators>().Add(*this);
    // Playbacks from an earlier `Play`, or from an earlier stay in the world, take precedence over
    // the start state.
    if (playbacks.empty() && !startState.empty()) {
        Play(startState);
    }
}

void Animator::OnLeaveWorld() {
    AppLocal<Animators>().Remove(*this);
}

const AnimationClip* Animator::FindClip(std::string_view state) const {
    const AnimationClip* clip = clips ? clips->Find(state) : nullptr;
    if (!clip) {
        Log::Error(R"({}: the animator has no state "{}")", Owner().Path(), state);
    }
    return clip;
}

void Animator::Tick() {
    if (playbacks.empty()) {
        return;
    }
    if (!isBound) {
        Bind();
    }
    Advance(Time::Delta());
    for (const Binding& binding : bindings) {
        if (binding.object) {
            Apply(binding);
        }
    }
}

void Animator::Advance(float seconds) {
    for (Playback& playback : playbacks) {
        playback.time += seconds * speed;
        if (playback.weight < 1) {
            // A weight below 1 comes only from a positive fade time, so the divisor is not 0. The
            // fade ignores `speed` and goes on even when that is 0.
            playback.weight = Clamp01(playback.weight + seconds / playback.fadeSeconds);
        }
    }
    // A later clip at full weight hides those before it. Weights 1, 1, 0.4 lose the first entry
    // and stop at 1, 0.4, as the lower clip still shows through. `Tick` has made sure that the
    // list is not empty.
    while (
        std::any_of(playbacks.begin() + 1, playbacks.end(), [](const Playback& later) { return later.weight == 1; })) {
        playbacks.erase(playbacks.begin());
    }
    const Playback& current = playbacks.back();
    if (!current.clip->loops && !current.clip->next.empty() && current.time >= current.clip->length) {
        // The new clip becomes the last playback, so the finished one does not ask for its
        // successor again. The name belongs to the clip and survives the growth of the vector.
        CrossFade(current.clip->next, NextFadeSeconds);
    }
}

void Animator::Bind() {
    isBound = true;
    BindBelow(Owner());
    for (const auto& [joint, reach] : clips->Joints()) {
        if (!clips->IsOptional(joint) && std::ranges::find(bindings, joint, &Binding::joint) == bindings.end()) {
            Log::Error(R"({}: the clips move "{}", but no object below has that name)", Owner().Path(), joint);
        }
    }
}

void Animator::BindBelow(SceneObject& object) {
    // The animator's own object goes by the empty joint name, which a track such as ".y" has,
    // whatever the object is called.
    const auto found = clips->Joints().find(&object == &Owner() ? std::string_view{} : object.Name());
    if (found != clips->Joints().end()) {
        bindings.push_back({object, found->first, found->second, object.LocalPosition(), object.LocalRotation(),
                            object.LocalScale(), object.IsActiveSelf()});
    }
    for (SceneObject* child : object.ChildrenView()) {
        BindBelow(*child);
    }
}

JointPose Animator::Blend(const Binding& binding) const {
    const JointPose rest{.shown = binding.isShownAtRest ? 1.f : 0.f};
    JointPose blended = rest;
    for (const Playback& playback : playbacks) {
        JointPose pose = rest;
        playback.clip->Sample(binding.joint, playback.time, pose);
        // A joint without tracks in this clip counts as being at rest, so fading into the clip
        // leads it back there.
        blended = playback.weight < 1 ? Mix(blended, pose, playback.weight) : pose;
    }
    return blended;
}

void Animator::Apply(const Binding& binding) const {
    const JointPose pose = Blend(binding);
    const ClipSet::Reach& reach = binding.reach;
    SceneObject& object = *binding.object;
    // The clips hold differences from rest: an offset of 0 and a scale of 1 give the recorded
    // pose. Parts that no clip of the set reaches are written back with their present values.
    object.SetLocalPose(reach.moves ? binding.restPosition + pose.offset : object.LocalPosition(),
                        reach.turns ? binding.restRotation * FromEuler(pose.turn) : object.LocalRotation(),
                        reach.scales ? binding.restScale * pose.scale : object.LocalScale());
    if (reach.shows) {
        object.SetActive(pose.shown >= 0.5f);
    }
}

} // namespace Engine
