/*
 * Builds a flat fan mesh and shows it with one of two textures. Awake finds the mesh filter and
 * sets the normal texture, CreateSector asks the mesh creator for a mesh and hands it to the
 * filter, and SetColor swaps the texture. CreateSector needs Awake to have run, since without the
 * filter the mesh is cached but not shown.
 */
#include "characters/effects/DrawSector.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "foundation/stores/GameDataStatics.h"

std::shared_ptr<engine::Mesh> DrawSector::SectorMeshCreator::CreateMesh(float radius, float angleDegree,
                                                                        int segments,
                                                                        float angleDegreePrecision,
                                                                        int radiusPrecision) {
    // The cached mesh itself is returned, not a copy, so an edit to it shows wherever it is in
    // use.
    if (m_oCacheMesh && !CheckDiff(radius, angleDegree, segments, angleDegreePrecision, radiusPrecision))
        return m_oCacheMesh;
    m_oCacheMesh = Create(radius, angleDegree, segments);
    m_fRadius = radius;
    m_fAngleDegree = angleDegree;
    m_iSegments = segments;
    return m_oCacheMesh;
}

bool DrawSector::SectorMeshCreator::CheckDiff(float radius, float angleDegree, int segments,
                                              float angleDegreePrecision, int radiusPrecision) const {
    // A factor of 0 makes its product 0, so changes of that value are ignored. With a factor of 1,
    // a radius going from 5 to 5.5 gives 0.5 and forces a rebuild.
    return segments != m_iSegments || (radius - m_fRadius) * radiusPrecision != 0 ||
           (angleDegree - m_fAngleDegree) * angleDegreePrecision != 0;
}

std::shared_ptr<engine::Mesh> DrawSector::SectorMeshCreator::Create(float fRadius, float angleDegree,
                                                                    int segments) {
    // Keeps the division below from dividing by zero and gives at least one triangle.
    if (segments < 1) segments = 1;
    std::vector<engine::Vector3> vertices{engine::Vector3::zero()};
    std::vector<engine::Vector2> uv{engine::Vector2(0, 0)};
    float step = angleDegree / segments;
    for (int i = 0; i <= segments; ++i) {
        // Angles run downward from half the opening. For 90 degrees and 3 segments the step is 30,
        // giving 45, 15, -15 and -45.
        float a = (angleDegree / 2 - i * step) * 3.14159265f / 180.0f;
        vertices.emplace_back(fRadius * std::cos(a), 0.0f, fRadius * std::sin(a));
        // The texture coordinates leave the radius out, so the image scales with the fan; the
        // second one is negative on the lower half.
        uv.emplace_back(std::cos(a), std::sin(a));
    }
    std::vector<int> triangles;
    // Each triangle joins the origin to two neighbouring rim points: 3 segments give (0,1,2),
    // (0,2,3) and (0,3,4). With the rim running from plus to minus, the cross product of the two
    // edges from the origin points along +y.
    for (int k = 0; k < segments; ++k) triangles.insert(triangles.end(), {0, k + 1, k + 2});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("Sector");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void DrawSector::Awake() {
    meshFilter = GetComponent<engine::MeshFilter>();
    m_iSegments = 12;
    // The flag and both textures are static, so the first fan to wake loads them for all. The
    // shader goes on that fan's shared material.
    if (isInit) {
        isInit = false;
        _textureNormal = engine::Resources::Load<engine::Texture>(TEXTURE_NORMAL);
        _textureDanger = engine::Resources::Load<engine::Texture>(TEXTURE_DANGER);
        if (auto* r = GetComponent<engine::Renderer>())
            if (auto shared = r->sharedMaterial())
                shared->SetShader(engine::Shader::Find(GameDataStatics::g_euPhoneConfig ==
                                                               EuPhoneConfiguration::eu_config_smallphone
                                                           ? "Mobile/Diffuse"
                                                           : "Unlit/Transparent"));
    }
    // Must follow the block above, which loads the texture this call sets.
    SetColor(false);
}

void DrawSector::CreateSector(float radius, float angle) {
    m_fRadius = radius;
    m_fAngleDegree = angle;
    auto mesh = _oSectorCreator.CreateMesh(radius, angle, m_iSegments,
                                           static_cast<float>(m_iAngleDegreePrecision), m_iRadiusPrecision);
    if (engine::MeshFilter* filter = meshFilter.Get()) filter->SetMesh(mesh);
}

void DrawSector::SetColor(bool bDangerous) {
    if (auto* r = GetComponent<engine::Renderer>())
        if (engine::Material* m = r->material())
            m->SetMainTexture(bDangerous ? _textureDanger : _textureNormal);
}

engine::Vector3 DrawSector::Convert2World(const engine::Vector3& point) const {
    return transform()->TransformPoint(point);
}

void DrawSector::DrawMesh() {
    engine::MeshFilter* filter = meshFilter.Get();
    if (!filter || !filter->sharedMesh()) return;
    const auto& v = filter->sharedMesh()->vertices();
    const auto& t = filter->sharedMesh()->triangles();
    // Written as i + 2 < size because size - 2 would wrap around on an empty list. The inner loop
    // draws edges 0-1, 1-2 and 2-0.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        for (int e = 0; e < 3; ++e)
            engine::DebugDraw::Line(Convert2World(v[t[i + e]]), Convert2World(v[t[i + (e + 1) % 3]]));
}

void DrawSector::Register() {
    engine::TypeBuilder<DrawSector>("DrawSector")
        .Attr("m_iRadiusPrecision", &DrawSector::m_iRadiusPrecision)
        .Attr("m_iAngleDegreePrecision", &DrawSector::m_iAngleDegreePrecision);
}
