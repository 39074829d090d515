// Build settings and geometry Recast cannot take, handed straight to the engine: each bad setting
// falls back to its default with a log line, and triangles beyond the world's bounds are left out,
// so a build never writes outside the library's grids.
#include <limits>
#include <string>

#include "NavFixture.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshBuilder.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

class NavBuildBoundsTest : public NavTest {};

TEST_F(NavBuildBoundsTest, EachBadSettingFallsBackToItsDefault) {
    Room();
    const struct {
        const char* name;
        float NavMeshBuildSettings::*field;
    } fields[] = {
        {"agentRadius", &NavMeshBuildSettings::agentRadius},
        {"agentHeight", &NavMeshBuildSettings::agentHeight},
        {"agentClimb", &NavMeshBuildSettings::agentClimb},
        {"agentSlope", &NavMeshBuildSettings::agentSlope},
        {"cellSize", &NavMeshBuildSettings::cellSize},
        {"cellHeight", &NavMeshBuildSettings::cellHeight},
        {"minRegionArea", &NavMeshBuildSettings::minRegionArea},
        {"mergeRegionArea", &NavMeshBuildSettings::mergeRegionArea},
        {"edgeMaxLength", &NavMeshBuildSettings::edgeMaxLength},
        {"edgeMaxError", &NavMeshBuildSettings::edgeMaxError},
        {"detailSampleDistance", &NavMeshBuildSettings::detailSampleDistance},
        {"detailSampleMaxError", &NavMeshBuildSettings::detailSampleMaxError},
    };
    const NavMeshBuildSettings defaults;
    for (const auto& f : fields)
        for (float bad : {kInf, -kInf, kNan, 1e6f, 3e38f, -1.0f}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(bad));
            NavMeshBuildSettings s;
            s.*f.field = bad;
            LogCapture log;
            ASSERT_TRUE(NavMesh::Build(s));
            EXPECT_EQ(log.Count(std::string("navigation mesh build: ") + f.name), 1);
            EXPECT_EQ(NavMesh::settings().*f.field, defaults.*f.field);
            NavMeshPath path;
            EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
        }
    for (int bad : {0, -1, 2147483647}) {
        NavMeshBuildSettings s;
        s.maxAgents = bad;
        LogCapture log;
        ASSERT_TRUE(NavMesh::Build(s));
        EXPECT_TRUE(log.Contains("navigation mesh build: maxAgents"));
        EXPECT_EQ(NavMesh::settings().maxAgents, defaults.maxAgents);
    }
}

// A slope of nothing, or so little that its cosine is 1 as a float, walks no floor however flat: it
// falls back to the default too, and the room is walked.
TEST_F(NavBuildBoundsTest, ASlopeThatWalksNoFloorFallsBackToItsDefault) {
    Room();
    for (float bad : {0.0f, 1e-30f, 0.01f}) {
        SCOPED_TRACE(bad);
        NavMeshBuildSettings s;
        s.agentSlope = bad;
        LogCapture log;
        ASSERT_TRUE(NavMesh::Build(s));
        EXPECT_EQ(log.Count("navigation mesh build: agentSlope"), 1);
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
    }
    NavMeshBuildSettings s;
    s.agentSlope = kLeastWalkableSlope;
    LogCapture log;
    ASSERT_TRUE(NavMesh::Build(s));
    EXPECT_EQ(log.Count("navigation mesh build"), 0);
}

TEST_F(NavBuildBoundsTest, GeometryBeyondTheBoundsOrSmallerThanACellBuildsNoBadGrid) {
    const NavMeshBuildSettings defaults;
    // A floor the size of one cell at the largest cell size a setting may take, alone: no mesh.
    {
        std::vector<Vector3> verts = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
        std::vector<int> tris = {0, 2, 1};
        NavMeshBuildSettings s;
        s.cellSize = 10;
        NavTileData tile;
        LogCapture log;
        EXPECT_FALSE(BuildNavTile(s, verts, tris, tile));
        EXPECT_TRUE(log.Contains("smaller than one cell"));
    }
    // Room triangles and some with corners far out: those are left out and the room is walkable.
    Room();
    for (float bad : {kInf, kNan, 1e30f, 2e5f}) {
        SCOPED_TRACE(bad);
        GameObject* far = Block("Far", {bad, 0, 0}, {1, 1, 1});
        LogCapture log;
        ASSERT_TRUE(NavMesh::Build(defaults));
        EXPECT_TRUE(log.Contains("navigation mesh build: 12 triangles with a corner"));
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
        World::Get().DestroyImmediate(far);
    }
}

TEST_F(NavBuildBoundsTest, AgentsRefusePlacesAndTargetsBeyondTheBounds) {
    Room();
    ASSERT_TRUE(NavMesh::Build());
    NavMeshAgent* agent = Agent("Guard", {-5, 0, -5});
    Frames(2);
    for (float bad : {kInf, kNan, 1e30f}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_FALSE(agent->SetDestination({bad, 0, 0}));
        EXPECT_FALSE(agent->Warp({0, bad, 0}));
        agent->SetVelocity({0, 0, bad});
        EXPECT_TRUE(log.Contains("SetDestination refused for Guard"));
        EXPECT_TRUE(log.Contains("Warp refused for Guard"));
        EXPECT_TRUE(log.Contains("velocity of Guard refused"));
        Frames(2);
    }
    EXPECT_TRUE(agent->SetDestination({5, 0, -5}));
    Frames(600);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {5, 0, -5}), 0.5f);
    // Carried off to a place that is no place by other code: it leaves the crowd and says so once.
    LogCapture log;
    agent->transform()->SetPosition({kInf, 0, 0});
    Frames(3);
    EXPECT_EQ(log.Count("NavMeshAgent on Guard stands at a place that is not finite"), 1);
}

}  // namespace
