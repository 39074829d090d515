#pragma once
// The flat fan a surveillance camera shows its field of view with: a mesh built for a radius and an
// opening angle about the object's +x axis, and a normal or a danger texture.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
class MeshFilter;
class Texture;
}  // namespace engine

class DrawSector : public engine::Component {
  public:
    // Builds fan meshes and keeps the last one, rebuilding only when a value changed enough to
    // count under the precision factors.
    class SectorMeshCreator {
      public:
        std::shared_ptr<engine::Mesh> CreateMesh(float radius, float angleDegree, int segments,
                                                 float angleDegreePrecision, int radiusPrecision);
        bool CheckDiff(float radius, float angleDegree, int segments, float angleDegreePrecision,
                       int radiusPrecision) const;
        // s + 2 vertices (the origin, then the rim from +A/2 to -A/2) and 3s indices.
        static std::shared_ptr<engine::Mesh> Create(float fRadius, float angleDegree, int segments);

        float m_fRadius = 0;
        float m_fAngleDegree = 0;
        int m_iSegments = 0;
        std::shared_ptr<engine::Mesh> m_oCacheMesh;
    };

    static constexpr const char* TEXTURE_NORMAL = "Texture/SpecialEffects_saoMiaoQuYuA";
    static constexpr const char* TEXTURE_DANGER = "Texture/SpecialEffects_saoMiaoQuYuB";

    void Awake() override;
    void CreateSector(float radius, float angle);
    void SetColor(bool bDangerous);
    // Draws every triangle edge of the fan as a debug line.
    void DrawMesh();

    float m_fAngleDegree = 0;  // degrees
    float m_fRadius = 0;       // metres
    int m_iSegments = 12;
    int m_iRadiusPrecision = 0;
    int m_iAngleDegreePrecision = 0;
    engine::Handle<engine::MeshFilter> meshFilter;
    SectorMeshCreator _oSectorCreator;
    static inline std::shared_ptr<engine::Texture> _textureNormal;
    RESET_WITH_ENGINE(_textureNormal);
    static inline std::shared_ptr<engine::Texture> _textureDanger;
    RESET_WITH_ENGINE(_textureDanger);
    static inline bool isInit = true;
    RESET_WITH_ENGINE(isInit);

    static void Register();

  private:
    engine::Vector3 Convert2World(const engine::Vector3& point) const;
};
