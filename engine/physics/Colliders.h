#pragma once

#include "engine/physics/Collider.h"

#include <vector>

// A size that is not finite and above zero is refused with an error that names the object.
namespace Engine {

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    bool CheckMeasures() const override;
    ColliderGeometry GeometryAt(Vec3 scale) const override;

    Vec3 size{1};
};

/// Stays round: the greatest of the object's scales counts.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    bool CheckMeasures() const override;
    ColliderGeometry GeometryAt(Vec3 scale) const override;

    float radius = 0.5f;
};

/// What is round about one of the object's axes.
class AxialCollider : public Collider {
public:
    static void Describe(Fields<AxialCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }

protected:
    ColliderGeometry AxialGeometry(ColliderGeometry::Kind kind, Vec3 scale) const;

private:
    bool CheckMeasures() const override;

    float radius = 0.5f;
    float height = 1; ///< From end to end.
    Direction direction = Direction::Y;
};

class CapsuleCollider : public AxialCollider {
    ColliderGeometry GeometryAt(Vec3 scale) const override;
};

class CylinderCollider : public AxialCollider {
    ColliderGeometry GeometryAt(Vec3 scale) const override;
};

/// The convex hull of its points. With none it takes no part.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> value);

private:
    bool CheckMeasures() const override;
    ColliderGeometry GeometryAt(Vec3 scale) const override;
    bool CheckPoints(const std::vector<Vec3>& corners) const;

    std::vector<Vec3> points;
};

} // namespace Engine
