#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

/// The clips of a kind of figure, by state name. Any model whose joints have the right names can play them.
class ClipSet {
public:
    /// Which parts of a joint's pose some clip changes. The others are left to the game, or to another animator.
    struct Reach {
        bool moves = false;
        bool turns = false;
        bool scales = false;
        bool shows = false;
    };

    void Read(const Reader& reader);

    /// Null when there is none.
    const AnimationClip* Find(std::string_view state) const;
    const std::map<std::string, Reach, std::less<>>& Joints() const { return joints; }
    /// Whether a model may lack the joint.
    bool IsOptional(const std::string& joint) const { return optionalJoints.contains(joint); }

private:
    void Include(const ClipSet& other);
    AnimationClip ReadClip(const Reader& reader) const;
    void ListJoints();

    std::map<std::string, AnimationClip, std::less<>> clips;
    std::map<std::string, Reach, std::less<>> joints;
    std::set<std::string> optionalJoints;
};

} // namespace Engine
