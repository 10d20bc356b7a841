#pragma once

#include "engine/core/math/Math.h"

/// A part that the player can grab.
class MovableObj {
public:
    virtual ~MovableObj() = default;

    /// The player has grabbed it.
    virtual void OnHang() = 0;
    /// The player has let it go.
    virtual void OnRelease() {}
    /// A screw has fixed it in place.
    virtual void Fix() {}
    virtual void ReleaseFix() {}
};

/// A part that its stage tells when any drag begins and ends.
class BaseGimmick {
public:
    virtual ~BaseGimmick() = default;

    virtual void OnUserPlaying() = 0;
    virtual void OnUserUnPlaying() = 0;
};

/// A part that reacts to a blast.
class IPhysicsObject {
public:
    virtual ~IPhysicsObject() = default;

    /// True when the contact sets the bomb off.
    virtual bool Explode(Engine::Vec3 bombPos) = 0;
};
