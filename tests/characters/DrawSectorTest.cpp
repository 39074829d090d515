// The camera's view fan: its mesh for a radius and an angle, the cache that keeps the last mesh
// under the precision factors, and the switch between the calm and the danger texture.
#include <cmath>

#include "characters/effects/DrawSector.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameFixture.h"

namespace {

class DrawSectorTest : public GameTest {
  protected:
    // Makes a fan with the same precision factor for radius and angle. The object stays inactive
    // until the mesh components and both factors are in place, so the component wakes up with all
    // of them set.
    static DrawSector* Fan(int precision) {
        engine::GameObject* go = engine::GameObject::Create("Sector");
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        auto* fan = go->AddComponent<DrawSector>();
        fan->m_iRadiusPrecision = precision;
        fan->m_iAngleDegreePrecision = precision;
        go->SetActive(true);
        return fan;
    }
    // Angle in the ground plane in degrees, from +x towards +z.
    static float AngleOf(const engine::Vector3& v) { return std::atan2(v.z, v.x) * 180.0f / 3.14159265f; }
};

TEST_F(DrawSectorTest, AFanOfSixtyDegreesHasItsRimFromPlusToMinusThirtyAboutX) {
    // Twelve segments need 13 rim points and the centre, so 14 vertices, and 12 triangles of three
    // indices, so 36.
    auto mesh = DrawSector::SectorMeshCreator::Create(4, 60, 12);
    ASSERT_EQ(mesh->vertexCount(), 14);
    ASSERT_EQ(mesh->triangles().size(), 36u);
    const auto& v = mesh->vertices();
    EXPECT_EQ(v[0], engine::Vector3::zero());
    // The rim goes down in steps of 60 / 12 = 5 degrees: vertex 1 at 30, vertex 7 at 0, vertex 13
    // at -30.
    EXPECT_NEAR(AngleOf(v[1]), 30, 1e-3f);
    EXPECT_NEAR(AngleOf(v[13]), -30, 1e-3f);
    EXPECT_NEAR(v[7].magnitude(), 4, 1e-4f);
    EXPECT_EQ((std::vector<int>{mesh->triangles()[33], mesh->triangles()[34], mesh->triangles()[35]}),
              (std::vector<int>{0, 12, 13}));
    // The texture coordinate does not grow with the radius: about 0.866 here, while the vertex
    // itself lies at x = 3.46.
    EXPECT_NEAR(mesh->uv()[1].x, std::cos(30 * 3.14159265f / 180), 1e-5f);
    // Zero segments are raised to one: the centre and two rim points.
    EXPECT_EQ(DrawSector::SectorMeshCreator::Create(1, 90, 0)->vertexCount(), 3) << "fewer than one segment";
}

TEST_F(DrawSectorTest, TheCacheRebuildsOnlyWhenThePrecisionFactorsSeeAChange) {
    for (int precision : {0, 1}) {
        DrawSector* fan = Fan(precision);
        fan->CreateSector(4, 60);
        auto first = fan->meshFilter.Get()->sharedMesh();
        fan->CreateSector(4, 60);
        EXPECT_EQ(fan->meshFilter.Get()->sharedMesh(), first) << "the same fan was rebuilt";
        fan->CreateSector(6, 60);
        auto second = fan->meshFilter.Get()->sharedMesh();
        // A factor of 0 hides the step from 4 to 6, so the old mesh stays and its rim is still at
        // 4. A factor of 1 lets the change through, and the new rim is at 6.
        EXPECT_EQ(second == first, precision == 0) << "precision " << precision;
        EXPECT_NEAR(second->vertices()[1].magnitude(), precision == 0 ? 4 : 6, 1e-4f);
    }
}

TEST_F(DrawSectorTest, DangerAndBackToTheCalmTexture) {
    DrawSector* fan = Fan(1);
    ASSERT_NE(DrawSector::_textureNormal, nullptr);
    ASSERT_NE(DrawSector::_textureDanger, nullptr);
    // Fetched once and read after each switch, so SetColor has to change the texture on this same
    // material.
    engine::Material* m = fan->GetComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(m->mainTexture(), DrawSector::_textureNormal);
    fan->SetColor(true);
    EXPECT_EQ(m->mainTexture(), DrawSector::_textureDanger);
    fan->SetColor(false);
    EXPECT_EQ(m->mainTexture(), DrawSector::_textureNormal);
}

}  // namespace
