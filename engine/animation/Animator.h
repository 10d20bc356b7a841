#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/core/System.h"
#include "engine/core/data/Resources.h"
#include "engine/core/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Plays keyframed clips, by state name, on the objects below its own. A model may have several, say for body and
/// face, as each touches only what its own clips move. See `docs/animation-and-effects.md`.
///
/// Poses are written after the routines of a frame. An unknown state is logged as an error and changes nothing.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    /// Switches at once. `normalizedTime` is 0 at the clip's start and 1 at its end.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Blends over `seconds` into the state, entering its clip `startSeconds` in. A loop that already plays goes on.
    void CrossFade(std::string_view state, float seconds, float startSeconds = 0);

    bool HasState(std::string_view state) const { return clips && clips->Find(state); }
    /// The state last played or faded to; empty before the first.
    std::string_view State() const;

    /// 0 holds the pose.
    void SetSpeed(float value) { speed = value; }

    void OnJoinWorld() override;
    void OnLeaveWorld() override;

private:
    template <class, Phase>
    friend class Ticker;

    /// A clip under way, laid over the ones before it.
    struct Playback {
        const AnimationClip* clip = nullptr;
        float time = 0;   ///< Seconds into the clip.
        float weight = 1; ///< Rises to 1 during a cross-fade.
        float fadeSeconds = 0;
    };

    /// An object that the clips move.
    struct Binding {
        Ref<SceneObject> object;
        std::string_view joint;
        ClipSet::Reach reach;
        Vec3 restPosition{0};
        Quat restRotation = NoRotation;
        Vec3 restScale{1};
        bool isShownAtRest = true;
    };

    const AnimationClip* FindClip(std::string_view state) const;
    void Tick();
    void Advance(float seconds);
    void Bind();
    void BindBelow(SceneObject& object);
    JointPose Blend(const Binding& binding) const;
    void Apply(const Binding& binding) const;

    Asset<ClipSet> clips;
    std::string startState; ///< Played until another is asked for. In data: "start".
    float speed = 1;

    std::vector<Playback> playbacks;
    std::vector<Binding> bindings;
    bool isBound = false;
};

} // namespace Engine
