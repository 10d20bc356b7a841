#pragma once

#include "framework/LevelDesign/MapObject.h"

/// Shows that a part is screwed down.
class Screw : public Velmora::MapObject {
public:
    /// Turns in.
    void Fix(float duration);
    /// Turns loose.
    void Release(float duration, Velmora::Callback onFinish);
};
