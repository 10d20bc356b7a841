#pragma once

#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Joint.h"

#include <optional>

namespace Engine {

/// Welds the two together.
class FixedJoint : public Joint {
    JointRule Rule() const override { return {}; }
};

/// Lets the two turn about the joint's axis, through its anchor.
class HingeJoint : public Joint {
public:
    static void Describe(Fields<HingeJoint>& fields);

private:
    JointRule Rule() const override;
    void CheckFields() override;

    /// The least and the most that the joint's own object may turn from its rest pose, in degrees within ±175.
    std::optional<Vec2> limits;
};

/// Pulls the two anchors together and lets the bodies turn as they like. From a spring of 1e7 up it is a pin.
class SpringJoint : public Joint {
public:
    static void Describe(Fields<SpringJoint>& fields);

    float Spring() const { return spring; }
    void SetSpring(float value);
    void SetDamper(float value);
    float Tolerance() const { return tolerance; }
    void SetTolerance(float value);

private:
    JointRule Rule() const override;
    void CheckFields() override;

    float spring = 10;     ///< Force for each unit of stretch.
    float damper = 0.2f;   ///< Force for each unit a second of stretching.
    float maxDistance = 0; ///< Up to this distance the spring is slack.
    float tolerance = 0;   ///< Widens the slack at both ends.
};

enum class JointMotion { Locked = 0, Limited = 1, Free = 2 };

/// A joint whose six motions are each locked, limited or free. All start free.
class ConfigurableJoint : public Joint {
public:
    static void Describe(Fields<ConfigurableJoint>& fields);

    void SetMotion(Direction along, JointMotion motion);
    void SetMotions(JointMotion x, JointMotion y, JointMotion z);
    void SetAngularMotions(JointMotion x, JointMotion y, JointMotion z);

    void SetLinearLimit(float distance);
    void SetAngularLimit(float degrees);

private:
    JointRule Rule() const override;
    void CheckFields() override;

    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;
    float linearLimit = 0;  ///< How far a limited motion goes, either way.
    float angularLimit = 0; ///< The same for turning, in degrees.
};

} // namespace Engine
