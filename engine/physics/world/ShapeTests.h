#pragma once
// Exact ray and point tests for spheres, boxes and capsules: far cheaper than the library's general
// casts, which the queries keep for every other shape. Physics module only.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace engine {

enum class Plain { None, Sphere, Box, Capsule };

Plain PlainKind(const btCollisionShape* shape);

// Ray from `from` along unit `dir` up to `length`: the first entry into the shape, with its normal.
// Origins inside the shape miss.
bool RayPlain(Plain kind, const btCollisionShape* shape, const btTransform& pose, const btVector3& from,
              const btVector3& dir, float length, float& dist, btVector3& normal);

// Signed distance from a point to the shape's surface (negative inside).
float DistancePlain(Plain kind, const btCollisionShape* shape, const btTransform& pose,
                    const btVector3& point);

}  // namespace engine
