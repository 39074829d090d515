#pragma once
// A Detour mesh built straight from the scene's colliders, for holding our queries to Detour's own on
// the same mesh: any difference would change the paths the game walks.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <vector>

#include "NavFixture.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/Collider.h"

class DetourMeshTest : public NavTest {
  protected:
    void TearDown() override {
        dtFreeNavMesh(nav_);
        NavTest::TearDown();
    }
    // A 40 m floor crowded with turned boxes, so that searches wind and open lists grow.
    void Scattered() {
        Block("Floor", {0, -0.5f, 0}, {40, 1, 40});
        for (int i = 0; i < 120; ++i) {
            engine::Vector3 size{0.5f + Next() * 2.5f, 0.5f + Next() * 2, 0.5f + Next() * 2.5f};
            engine::GameObject* go = Block("Box", {Next() * 38 - 19, size.y * 0.5f, Next() * 38 - 19}, size);
            go->transform()->SetRotation(engine::Quaternion::Euler(0, Next() * 90, 0));
        }
    }
    // Equal pillars on a square grid: a mirror-like mesh where routes cost exactly the same.
    static void Grid() {
        Block("Floor", {0, -0.5f, 0}, {40, 1, 40});
        for (int x = -18; x <= 18; x += 4)
            for (int z = -18; z <= 18; z += 4) Block("Pillar", {float(x), 1, float(z)}, {1, 2, 1});
    }
    void BuildMesh() {
        std::vector<engine::Vector3> verts;
        std::vector<int> tris;
        for (engine::Component* c : engine::World::Get().components())
            if (auto* collider = dynamic_cast<engine::Collider*>(c)) collider->AppendTriangles(verts, tris);
        engine::NavTileData tile;
        ASSERT_TRUE(engine::BuildNavTile({}, verts, tris, tile));
        nav_ = dtAllocNavMesh();
        ASSERT_TRUE(dtStatusSucceed(nav_->init(tile.data, tile.size, DT_TILE_FREE_DATA)));
        tile.data = nullptr;
    }
    float Next() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
    }

    dtNavMesh* nav_ = nullptr;
    uint32_t seed_ = 99;
};
