#pragma once

#include "engine/core/math/Math.h"

#include <vector>

namespace Velmora::VelmoraMath {

/// The heading from +X toward +Y, in -180..180.
float VecToDeg(Engine::Vec2 vec);
/// The heading from +X toward +Z, in -180..180.
float VecToDeg(Engine::Vec3 vec);
Engine::Vec2 DegToVec(float deg);
float Deg2Rad(float deg);

float Pow(float a, int n);
/// -1, 0 or 1 as `a` is below, at or above `b`.
int GetSign(int a, int b);
/// The `d`-th decimal digit from the right, 1 being the units, with the sign of `num`.
int Digit(int num, int d);
/// Halves round to even.
int ConvertRateToPercent(float rate);

/// The cubic Hermite curve from `p1` to `p2` with the tangents `v1` and `v2`.
Engine::Vec3 CalcSpline(Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 v1, Engine::Vec3 v2, float t);
// The Bezier curve of at least two points; `rate` is clamped to 0..1.
Engine::Vec3 CalcBezierPos(std::vector<Engine::Vec3> points, float rate);
Engine::Vec2 CalcBezierPos2(std::vector<Engine::Vec2> points, float rate);
/// Where a throw at speed `v0` and elevation `deg` is once it has come `x` along `forward`, +Y being up.
Engine::Vec3 GetParabolaPos(float v0, float deg, float x, Engine::Vec3 forward);
/// Whether two segments cross. `rate` becomes how far along the second they do, or 0.
bool IsCross(Engine::Vec2 p1s, Engine::Vec2 p1e, Engine::Vec2 p2s, Engine::Vec2 p2e, float& rate);

/// Whether something of the layer "Block" lies under both sides of a body of that radius.
bool IsLand(Engine::Vec3 pos, float radius);
/// Despite its name, true when the first touch is over a UI element.
bool IsTapOutUI();

} // namespace Velmora::VelmoraMath
