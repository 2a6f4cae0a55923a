#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

// For the physics sources only: no public header includes this one.
namespace vh::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace vh::physics
