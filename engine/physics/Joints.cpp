/*
 * Translates the settings of each kind of joint into a JointRule: a range along and about each of
 * the three axes, and for a spring joint a spring as well. Angles are kept in degrees and become
 * radians only in the rule. Setters refuse bad values as they come, while CheckFields catches
 * those that data wrote straight into the fields, and runs when the joint joins the world.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/Checks.h"

namespace Engine {

namespace {

using Range = JointRule::Range;

constexpr std::array AllFree{Range::Unbounded(), Range::Unbounded(), Range::Unbounded()};

// A locked motion gets the range from 0 to 0, which counts as locked because its low end is not
// below its high end. A limit of 2 gives -2 to 2, and a limit of 0 locks the motion just as
// `Locked` does.
Range RangeOf(JointMotion motion, float limit) {
    if (motion == JointMotion::Free) {
        return Range::Unbounded();
    }
    return motion == JointMotion::Limited ? Range{-limit, limit} : Range{};
}

} // namespace

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Include<Joint>().Add("limits", &HingeJoint::limits);
}

JointRule HingeJoint::Rule() const {
    // Limits of -30 and 90 become about -0.52 and 1.57 radians. Without limits the hinge turns all
    // the way round.
    const Range turn = limits ? Range{glm::radians(limits->x), glm::radians(limits->y)} : Range::Unbounded();
    // The linear ranges keep their default of 0 to 0, so the anchors are held together. The middle
    // angular entry is the joint's Y, the axis that seating lines up with `axis`.
    return {.angular = {Range{}, turn, Range{}}};
}

void HingeJoint::CheckFields() {
    // A reversed pair such as 30 and -30 has a span of -60. It is dropped whole, which leaves the
    // hinge turning freely, not locked.
    if (limits && !CheckNotNegative(*this, "span of the limits", limits->y - limits->x)) {
        limits.reset();
    }
}

void SpringJoint::Describe(Fields<SpringJoint>& fields) {
    fields.Include<Joint>()
        .Add("spring", &SpringJoint::spring)
        .Add("damper", &SpringJoint::damper)
        .Add("maxDistance", &SpringJoint::maxDistance)
        .Add("tolerance", &SpringJoint::tolerance);
}

void SpringJoint::SetSpring(float value) {
    if (CheckNotNegative(*this, "spring", value)) {
        spring = value;
    }
}

void SpringJoint::SetDamper(float value) {
    if (CheckNotNegative(*this, "damper", value)) {
        damper = value;
    }
}

void SpringJoint::SetTolerance(float value) {
    if (CheckNotNegative(*this, "tolerance", value)) {
        tolerance = value;
    }
}

JointRule SpringJoint::Rule() const {
    // A greatest distance of 2 with a tolerance of 0.5 gives a slack from -0.5 to 2.5. A distance
    // is never negative, so it is the upper end that sets the spring to work.
    const Range slack{-tolerance, maxDistance + tolerance};
    return {AllFree, AllFree, JointRule::Spring{spring, damper, slack}};
}

void SpringJoint::CheckFields() {
    // The exchange leaves 0 in the field and hands the old value to the setter, which puts it back
    // if it is good. A refused value thus ends as 0, not as the default of 10.
    SetSpring(std::exchange(spring, 0));
    SetDamper(std::exchange(damper, 0));
    SetTolerance(std::exchange(tolerance, 0));
    if (!CheckNotNegative(*this, "greatest distance", maxDistance)) {
        maxDistance = 0;
    }
}

void ConfigurableJoint::Describe(Fields<ConfigurableJoint>& fields) {
    fields.Include<Joint>()
        .Add("xMotion", &ConfigurableJoint::xMotion)
        .Add("yMotion", &ConfigurableJoint::yMotion)
        .Add("zMotion", &ConfigurableJoint::zMotion)
        .Add("angularXMotion", &ConfigurableJoint::angularXMotion)
        .Add("angularYMotion", &ConfigurableJoint::angularYMotion)
        .Add("angularZMotion", &ConfigurableJoint::angularZMotion)
        .Add("linearLimit", &ConfigurableJoint::linearLimit)
        .Add("angularLimit", &ConfigurableJoint::angularLimit);
}

// The enum's number is the index, so `Direction` must count X, Y and Z as 0, 1 and 2.
void ConfigurableJoint::SetMotion(Direction along, JointMotion motion) {
    *std::array{&xMotion, &yMotion, &zMotion}[static_cast<std::size_t>(along)] = motion;
}

void ConfigurableJoint::SetMotions(JointMotion x, JointMotion y, JointMotion z) {
    xMotion = x;
    yMotion = y;
    zMotion = z;
}

void ConfigurableJoint::SetAngularMotions(JointMotion x, JointMotion y, JointMotion z) {
    angularXMotion = x;
    angularYMotion = y;
    angularZMotion = z;
}

void ConfigurableJoint::SetLinearLimit(float distance) {
    if (CheckNotNegative(*this, "linear limit", distance)) {
        linearLimit = distance;
    }
}

void ConfigurableJoint::SetAngularLimit(float degrees) {
    if (CheckNotNegative(*this, "angular limit", degrees)) {
        angularLimit = degrees;
    }
}

JointRule ConfigurableJoint::Rule() const {
    const float angle = glm::radians(angularLimit);
    // The three linear motions share one limit and the three angular ones another. A limit matters
    // only to motions set to `Limited`.
    return {{RangeOf(xMotion, linearLimit), RangeOf(yMotion, linearLimit), RangeOf(zMotion, linearLimit)},
            {RangeOf(angularXMotion, angle), RangeOf(angularYMotion, angle), RangeOf(angularZMotion, angle)}};
}

void ConfigurableJoint::CheckFields() {
    // As in SpringJoint, a limit that the setter refuses stays at 0, which locks the motions that
    // use it.
    SetLinearLimit(std::exchange(linearLimit, 0));
    SetAngularLimit(std::exchange(angularLimit, 0));
}

} // namespace Engine
