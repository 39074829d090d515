/*
 * Builds unindexed triangle lists for named shapes. Flat faces come from Quad, while round shapes
 * are described as rings of radius and height that Lathe sweeps around the y axis. Triangles share
 * no vertices, so each flat piece carries a single normal and the round shapes look faceted.
 */
#include "engine/app/PrimitiveMesh.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// The corners must run around the edge, as the triangles a-b-c and a-c-d share the diagonal a-c.
void Quad(std::vector<MeshVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    out.insert(out.end(),
               {{a, n, 0, 0}, {b, n, 1, 0}, {c, n, 1, 1}, {a, n, 0, 0}, {c, n, 1, 1}, {d, n, 0, 1}});
}

void Box(std::vector<MeshVertex>& out) {
    const float h = 0.5f;
    Quad(out, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    Quad(out, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    Quad(out, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    Quad(out, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    Quad(out, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    Quad(out, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
}

// A surface of revolution around y: radius and height for each ring.
void Lathe(std::vector<MeshVertex>& out, const std::vector<std::pair<float, float>>& rings, int segments) {
    // Each pair of neighbouring rings gives segments × 6 vertices, so the cylinder's 4 rings at 16
    // segments make 3 × 96 = 288.
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            float a0 = 2 * kPi * s / segments, a1 = 2 * kPi * (s + 1) / segments;
            auto p = [&](size_t ring, float a) {
                return Vector3{rings[ring].first * std::cos(a), rings[ring].second,
                               rings[ring].first * std::sin(a)};
            };
            Vector3 v00 = p(r, a0), v01 = p(r, a1), v10 = p(r + 1, a0), v11 = p(r + 1, a1);
            Vector3 n = Vector3::Cross(v01 - v00, v10 - v00).normalized();
            // Where ring r has radius 0, v00 and v01 coincide and the first cross product
            // vanishes; the edge on the next ring then gives the normal.
            if (n.sqrMagnitude() < 0.5f) n = Vector3::Cross(v11 - v10, v00 - v10).normalized();
            float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
            float t0 = static_cast<float>(r) / (rings.size() - 1),
                  t1 = static_cast<float>(r + 1) / (rings.size() - 1);
            out.insert(out.end(), {{v00, n, u0, t0},
                                   {v10, n, u0, t1},
                                   {v11, n, u1, t1},
                                   {v00, n, u0, t0},
                                   {v11, n, u1, t1},
                                   {v01, n, u1, t0}});
        }
    }
}

}  // namespace

std::vector<MeshVertex> PrimitiveTriangles(const std::string& shape) {
    std::vector<MeshVertex> out;
    const int seg = 16;
    if (shape == "box" || shape == "cube") {
        Box(out);
    } else if (shape == "plane") {
        Quad(out, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5}, {0, 1, 0});
    } else if (shape == "sphere" || shape == "capsule") {
        float cap = shape == "capsule" ? 0.5f : 0.0f;
        std::vector<std::pair<float, float>> rings;
        for (int i = 0; i <= 8; ++i) {
            float a = -kPi / 2 + kPi * i / 8;
            float y = 0.5f * std::sin(a);
            // For a capsule the lower half moves down by 0.5 and the upper half up by 0.5, so the
            // ends reach -1 and 1. The middle ring, i = 4, goes to -0.5 and a second one of the
            // same radius follows at 0.5; the band between them is the straight side.
            y += y < 0 ? -cap : (i == 4 && cap > 0 ? -cap : cap);
            rings.push_back({0.5f * std::cos(a), y});
            if (i == 4 && cap > 0) rings.push_back({0.5f, cap});
        }
        Lathe(out, rings, seg);
    } else if (shape == "cylinder") {
        // The end rings have radius 0, so the first and last bands become the flat discs that
        // close the side.
        Lathe(out, {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, seg);
    }
    return out;
}

}  // namespace engine
