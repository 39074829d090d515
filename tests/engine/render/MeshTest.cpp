// Meshes built at run time (the sector fan), checked data, combining, and the mesh filter's
// shared and own meshes.
#include <cmath>

#include "RenderFixture.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

class MeshTest : public RenderTest {};

// The fan the surveillance cameras lay on the floor: radius r, opening a degrees, s segments.
std::shared_ptr<Mesh> Fan(float r, float a, int s) {
    // The centre comes first, then the loop adds s + 1 rim points, because s segments have s + 1
    // edges: 12 segments give 1 + 13 = 14 vertices. s has to be at least 1, since the angle
    // divides by it.
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<Vector2> uv{{0, 0}};
    for (int i = 1; i <= s + 1; ++i) {
        // Runs from +a/2 down to -a/2: with a = 60 and s = 12, i = 1 gives 30 degrees and i = 13
        // gives -30. The falling angle, taken with the index order below, is what turns the
        // normals towards +y.
        float angle = (a / 2 - (i - 1) * a / s) * engine::Mathf::Deg2Rad;
        vertices.push_back({r * std::cos(angle), 0, r * std::sin(angle)});
        uv.push_back({std::cos(angle), std::sin(angle)});
    }
    std::vector<int> triangles;
    // The triangles share vertex 0. The last one, k = s - 1, ends at vertex s + 1, the final rim
    // point, so the fan stays open.
    for (int k = 0; k < s; ++k) triangles.insert(triangles.end(), {0, k + 1, k + 2});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    // The vertices have to be set before this, as indices are checked against the vertex count.
    EXPECT_TRUE(mesh->SetTriangles(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

TEST_F(MeshTest, ARunTimeFanHasItsVerticesNormalsAndBounds) {
    auto fan = Fan(4, 60, 12);
    EXPECT_EQ(fan->vertexCount(), 14);
    EXPECT_EQ(fan->triangles().size(), 36u);
    for (const Vector3& n : fan->normals()) EXPECT_NEAR(n.y, 1, 1e-5) << "faces up";
    // The middle rim point (i = 7) lies at angle 0, so x reaches the radius 4. The edges at 30
    // degrees give z = 4 * sin 30 = 2, and the centre gives the smallest x.
    EXPECT_NEAR(fan->bounds().max().x, 4, 1e-5);
    EXPECT_NEAR(fan->bounds().max().z, 2, 1e-5);
    EXPECT_NEAR(fan->bounds().min().z, -2, 1e-5);
    EXPECT_NEAR(fan->bounds().min().x, 0, 1e-5);
    unsigned long long before = fan->version();
    // Setting the same list again still has to raise the version; equal data is no reason to skip
    // the count.
    fan->SetUV(fan->uv());
    EXPECT_GT(fan->version(), before) << "changes are counted for the drawer";
}

TEST_F(MeshTest, BadTrianglesAreRefusedWithALogLine) {
    Mesh mesh;
    mesh.SetName("fan");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    engine::LogCapture log;
    // Two indices do not make a whole triangle.
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    // Three vertices allow the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_TRUE(log.Contains("Mesh fan: triangle index 3 out of 3 vertices"));
    EXPECT_TRUE(mesh.triangles().empty());
}

TEST_F(MeshTest, CombiningMovesEachPieceAndOffsetsItsIndices) {
    auto tri = engine::Resources::Load<Mesh>("Mesh/tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_NEAR(tri->normals()[0].y, 1, 1e-5) << "normals computed when the file has none";
    auto combined = Mesh::Combine(
        {{tri, engine::Matrix4x4::identity()}, {tri, engine::Matrix4x4::Translate({10, 0, 0})}});
    EXPECT_EQ(combined->vertexCount(), 6);
    // The second piece's 0, 1, 2 become 3, 4, 5, moved up by the three vertices of the first.
    // Without that both triangles would use the first piece's points.
    EXPECT_EQ(combined->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_NEAR(combined->bounds().max().x, 12, 1e-5);
    EXPECT_EQ(combined->uv().size(), 6u);
}

TEST_F(MeshTest, MeshFilterSharesUntilTheOwnMeshIsAskedFor) {
    auto shared = Fan(4, 60, 12);
    engine::MeshRenderer* a = MakeBox("a", {0, 0, 0});
    engine::MeshRenderer* b = MakeBox("b", {0, 0, 0});
    auto* fa = a->meshFilter();
    auto* fb = b->meshFilter();
    fa->SetSharedMesh(shared);
    fb->SetSharedMesh(shared);
    EXPECT_NEAR(a->localBounds().max().x, 4, 1e-5) << "a mesh wins over the shape";
    // Asking for mesh() gives this filter a copy of its own, so the two new vertices leave the
    // shared fan at 14. Later calls return that same copy, as the count of 2 shows.
    fa->mesh()->SetVertices({{0, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(fb->sharedMesh()->vertexCount(), 14);
    EXPECT_EQ(fa->mesh()->vertexCount(), 2);
    // A mesh handed over as the object's own is not copied again.
    fb->SetMesh(shared);
    EXPECT_EQ(fb->mesh(), shared.get());
    fb->SetSharedMesh(nullptr);
    EXPECT_NEAR(b->localBounds().size().y, 1, 1e-5) << "back to the box shape";
}

// A mesh file whose numbers do not fit: the bad list is logged and dropped, the rest of the mesh loads.
TEST_F(MeshTest, NumbersOutOfRangeInAMeshFileAreLoggedAndDropped) {
    engine::LogCapture log;
    auto index = engine::Resources::Load<Mesh>("Mesh/hugeindex");
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(log.Contains("Mesh/hugeindex: triangles"));
    EXPECT_TRUE(log.Contains("Mesh/hugeindex: uv"));
    EXPECT_EQ(index->vertexCount(), 3);
    EXPECT_TRUE(index->triangles().empty()) << "an index past the int range wrapped round";
    EXPECT_TRUE(index->uv().empty());

    // Losing the vertices does not fail the load: the result is a mesh with no points, not null.
    auto vertex = engine::Resources::Load<Mesh>("Mesh/hugevertex");
    ASSERT_NE(vertex, nullptr);
    EXPECT_TRUE(log.Contains("Mesh/hugevertex: vertices"));
    EXPECT_EQ(vertex->vertexCount(), 0);
}

}  // namespace
