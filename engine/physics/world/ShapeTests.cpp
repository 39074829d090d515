/*
 * Answers ray and point queries for spheres, boxes and capsules in closed form. A caller first
 * sorts a shape with PlainKind, then passes that kind with the same shape, because the kind alone
 * decides which type the shape pointer is cast to. Both queries move their input into the shape's
 * local frame, where it is centred on the origin, and work there. The pose only rotates and
 * translates, so local distances are also world distances, and only the normal has to be turned
 * back.
 */
#include "engine/physics/world/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Entry of a ray (unit direction) into a sphere; origins inside miss.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t) {
    // Solves t² + 2bt + cc = 0, which holds only for a unit d. From (0,0,-5) along +z with r = 1:
    // cc = 24, b = -5, h = 1, so t = 4. A sphere behind the origin gives a negative t and misses.
    btVector3 oc = o - c;
    float cc = oc.dot(oc) - r * r;
    if (cc <= 0) return false;
    float b = oc.dot(d);
    float h = b * b - cc;
    if (h < 0) return false;
    t = -b - std::sqrt(h);
    return t >= 0;
}

}  // namespace

Plain PlainKind(const btCollisionShape* s) {
    switch (s->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return Plain::Sphere;
        case BOX_SHAPE_PROXYTYPE:
            return Plain::Box;
        case CAPSULE_SHAPE_PROXYTYPE:
            return Plain::Capsule;
        default:
            return Plain::None;
    }
}

bool RayPlain(Plain kind, const btCollisionShape* s, const btTransform& t, const btVector3& from,
              const btVector3& dir, float length, float& dist, btVector3& normal) {
    btTransform inv = t.inverse();
    btVector3 o = inv * from;
    btVector3 d = inv.getBasis() * dir;
    btVector3 n(0, 0, 0);
    float hit = 0;
    switch (kind) {
        case Plain::Sphere: {
            float r = static_cast<const btSphereShape*>(s)->getRadius();
            if (!RaySphere(o, d, btVector3(0, 0, 0), r, hit)) return false;
            n = (o + d * hit) / r;
            break;
        }
        case Plain::Box: {
            btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            // Strict comparisons, so an origin exactly on a face is not inside and can still hit
            // at distance 0 when the ray heads inwards.
            if (std::abs(o.x()) < h.x() && std::abs(o.y()) < h.y() && std::abs(o.z()) < h.z()) return false;
            float enter = -1e30f, exit = 1e30f;
            int axis = -1;
            for (int i = 0; i < 3; ++i) {
                // A ray parallel to this pair of faces would divide by about zero; it either
                // misses outright or the pair sets no limit.
                if (std::abs(d[i]) < 1e-12f) {
                    if (std::abs(o[i]) > h[i]) return false;
                    continue;
                }
                float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
                if (t1 > t2) std::swap(t1, t2);
                // The latest entry over the three axes is where the ray meets the box, and its
                // axis gives the normal. With half extents 1, from (-3,0,0) along +x: enter = 2,
                // exit = 4, normal -x.
                if (t1 > enter) {
                    enter = t1;
                    axis = i;
                }
                exit = std::min(exit, t2);
            }
            if (axis < 0 || enter > exit || enter < 0) return false;
            hit = enter;
            n[axis] = d[axis] > 0 ? -1.f : 1.f;
            break;
        }
        case Plain::Capsule: {
            auto* cap = static_cast<const btCapsuleShape*>(s);
            float r = cap->getRadius();
            btVector3 a(0, 0, 0);
            a[cap->getUpAxis()] = cap->getHalfHeight();
            btVector3 ba = a * 2, pa = -a;  // segment from -a to +a
            btVector3 oa = o - pa;
            float baba = ba.dot(ba);
            float along = baba > 0 ? btClamped(oa.dot(ba) / baba, 0.f, 1.f) : 0.f;
            if ((oa - ba * along).length2() <= r * r) return false;  // inside
            float best = 1e30f;
            btVector3 bestN(0, 0, 0);
            float bard = ba.dot(d), baoa = ba.dot(oa);
            float qa = baba - bard * bard;
            // Near zero when the ray runs along the axis or the segment has no length; only the
            // end spheres can be hit then.
            if (qa > 1e-12f) {
                float qb = baba * oa.dot(d) - baoa * bard;
                float qc = baba * oa.dot(oa) - baoa * baoa - r * r * baba;
                float disc = qb * qb - qa * qc;
                if (disc >= 0) {
                    float tc = (-qb - std::sqrt(disc)) / qa;
                    float y = baoa + tc * bard;
                    // y / baba is the hit's place along the segment; beyond either end the wall is
                    // not part of the capsule, and the end spheres decide.
                    if (tc >= 0 && y > 0 && y < baba) {
                        best = tc;
                        bestN = (oa + d * tc - ba * (y / baba)) / r;
                    }
                }
            }
            for (const btVector3& c : {pa, a}) {
                float ts;
                if (RaySphere(o, d, c, r, ts) && ts < best) {
                    best = ts;
                    bestN = (o + d * ts - c) / r;
                }
            }
            if (best > 1e29f) return false;
            hit = best;
            n = bestN;
            break;
        }
        case Plain::None:
            return false;
    }
    // dist and normal are written only on a hit.
    if (hit > length) return false;
    dist = hit;
    normal = (t.getBasis() * n).normalized();
    return true;
}

float DistancePlain(Plain kind, const btCollisionShape* s, const btTransform& t, const btVector3& point) {
    btVector3 q = t.inverse() * point;
    switch (kind) {
        case Plain::Sphere:
            return q.length() - static_cast<const btSphereShape*>(s)->getRadius();
        case Plain::Box: {
            btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            btVector3 e(std::abs(q.x()) - h.x(), std::abs(q.y()) - h.y(), std::abs(q.z()) - h.z());
            btVector3 outside(std::max(e.x(), 0.f), std::max(e.y(), 0.f), std::max(e.z(), 0.f));
            // One term is always zero: outside, the distance to the nearest face, edge or corner;
            // inside, the least negative e. With half extents 1, (3,0,0) gives 2 and (0.5,0,0)
            // gives -0.5.
            return outside.length() + std::min(std::max(e.x(), std::max(e.y(), e.z())), 0.f);
        }
        case Plain::Capsule: {
            auto* cap = static_cast<const btCapsuleShape*>(s);
            int axis = cap->getUpAxis();
            btVector3 c(0, 0, 0);
            c[axis] = btClamped(q[axis], -cap->getHalfHeight(), cap->getHalfHeight());
            return (q - c).length() - cap->getRadius();
        }
        case Plain::None:
            break;
    }
    return 0;
}

}  // namespace engine
