#pragma once

#include "engine/core/math/Math.h"
#include "engine/core/scene/Component.h"

/// A rounded, bolted piece of scenery of any size. It gives its object's renderer a mesh, and its box collider, if it
/// has one, the same measures.
class Slab : public Engine::Component {
public:
    static void Describe(Engine::Fields<Slab>& fields);
    void OnLoaded(const Engine::Reader& reader) const;

private:
    void OnCreate() override;

    Engine::Vec2 size{1}; ///< Width and height on the screen.
    float front = 0.45f;  ///< The Y of its face. It reaches back to the wall.
};
