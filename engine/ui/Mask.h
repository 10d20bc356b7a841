#pragma once

#include "engine/core/scene/Component.h"
#include "engine/ui/Polygon.h"

namespace Engine {

/// Cuts the elements at and below its object to its rectangle, for the eye and for the finger. Models are not cut.
class Mask final : public Component {
public:
    static void Describe(Fields<Mask>& fields) { fields.Add("cornerRadius", &Mask::cornerRadius); }

    /// In the object's own space.
    Polygon Outline() const;

private:
    float cornerRadius = 0;
};

} // namespace Engine
