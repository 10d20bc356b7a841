/*
 * Assembles a set of clips from included sets and its own data, and works out which parts of which
 * joints they change. Clips are stored one by one as they are read, so a clip can build on those
 * already present. The check of successors and the joint list come last, as both need the complete
 * set.
 */
#include "engine/animation/ClipSet.h"

#include "engine/core/data/Resources.h"

#include <fmt/core.h>

namespace Engine {

void ClipSet::Read(const Reader& reader) {
    for (const auto& [key, member] : reader.Members()) {
        if (key == "include") {
            for (const Reader& element : member.Elements()) {
                if (const auto other = element.As<Asset<ClipSet>>()) {
                    Include(*other);
                }
            }
        } else if (key == "optional") {
            const auto names = member.As<std::vector<std::string>>();
            optionalJoints.insert(names.begin(), names.end());
        } else if (key == "clips") {
            for (const auto& [state, data] : member.Members()) {
                // A state that was included before is replaced, though the new clip may still have
                // started as a copy of it.
                clips[state] = ReadClip(data);
                // Set after reading, because a copied clip brings along the name of its model.
                clips[state].name = state;
            }
        } else {
            member.Fail(R"(a clip set has only "include", "optional" and "clips")");
        }
    }
    // Checked only now, so that a clip may be followed by one that is written further down.
    for (const auto& [state, clip] : clips) {
        if (!clip.next.empty() && !Find(clip.next)) {
            reader.Fail(fmt::format(R"("{}" is followed by "{}", which is no clip)", state, clip.next));
        }
    }
    ListJoints();
}

const AnimationClip* ClipSet::Find(std::string_view state) const {
    const auto found = clips.find(state);
    return found == clips.end() ? nullptr : &found->second;
}

void ClipSet::Include(const ClipSet& other) {
    for (const auto& [state, clip] : other.clips) {
        clips[state] = clip;
    }
    optionalJoints.insert(other.optionalJoints.begin(), other.optionalJoints.end());
}

AnimationClip ClipSet::ReadClip(const Reader& reader) const {
    AnimationClip clip;
    const std::optional<Reader> mirror = reader.Find("mirror");
    // When both keys are present, "mirror" decides the model and "like" is not looked at.
    if (const std::optional<Reader> model = mirror ? mirror : reader.Find("like")) {
        const AnimationClip* earlier = Find(model->AsString());
        if (!earlier) {
            model->Fail(fmt::format(R"(there is no clip "{}" before this one)", model->AsString()));
        }
        clip = *earlier;
    }
    if (mirror) {
        clip.Mirror();
    }
    // The clip's own data goes on after the mirroring, so its tracks keep the sides they are
    // written for.
    clip.Read(reader);
    return clip;
}

void ClipSet::ListJoints() {
    using enum AnimationClip::Channel;
    for (const auto& [state, clip] : clips) {
        for (const auto& [joint, tracks] : clip.tracks) {
            // Flags add up over the clips: a joint that is moved in one and turned in another has
            // both set.
            Reach& reach = joints[joint];
            for (const auto& [channel, track] : tracks) {
                reach.moves |= channel <= Z;
                reach.turns |= channel >= RX && channel <= RZ;
                reach.scales |= channel >= SX && channel <= SZ;
                reach.shows |= channel == Show;
            }
        }
    }
}

} // namespace Engine
