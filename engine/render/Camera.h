#pragma once

#include "engine/core/scene/Component.h"

#include <optional>

namespace Engine {

/// Draws the scene over the whole screen, looking along its object's forward axis.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; the z of either is the
/// distance in front of the camera.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(Fields<Camera>& fields);

    /// The oldest active and enabled camera whose object is tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();

    bool IsOrthographic() const { return orthographic; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    LayerMask CullingMask() const { return cullingMask; }
    float Depth() const { return depth; }
    std::optional<Color> Background() const { return background; }
    void SetBackground(std::optional<Color> value) { background = value; }

    /// Half the width and height of what is seen at that distance.
    Vec2 HalfViewAt(float distance) const;
    /// From the world to GL's clip space.
    Mat4 ViewProjection() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    static Vec3 ViewportToScreenPoint(Vec3 point);
    static Vec3 ScreenToViewportPoint(Vec3 point);
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    void OnJoinWorld() override;
    void OnLeaveWorld() override;

private:
    bool orthographic = false;
    float fieldOfView = 48;     ///< Degrees, from the bottom of the screen to its top.
    float orthographicSize = 5; ///< Half the height of what is seen.
    LayerMask cullingMask = LayerMask::All();
    float depth = 0;                 ///< A greater one is drawn later; see `ScreenLayer`.
    std::optional<Color> background; ///< With none, what was drawn before shows through.
};

} // namespace Engine
