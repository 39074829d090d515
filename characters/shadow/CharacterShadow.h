#pragma once
// A cheap soft shadow without real-time lights: a private camera sees the character's meshes from a
// fixed per-scene fake light as a grey silhouette in a small texture, and a projector looking the
// same way multiplies it onto what lies below. Camera and projector follow the character's bounds
// after every frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/KeptHandles.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Projector;
class RenderTexture;
class Renderer;
class Shader;
class Texture;
class Transform;
}  // namespace engine

class CharacterShadow : public engine::Component {
  public:
    static const char* const shadowMatString;
    static const char* const projectorMatString;
    static const char* const projectorMatNoFallOffString;
    static constexpr const char* NO_CASTER_LOG =
        "No shadow caster layer assigned! Disabling CharacterShadow script";

    // Scene fields.
    bool isUsedBlur = false;
    std::shared_ptr<engine::Texture> falloffTex;
    float lightNess = 0.3f;        // grey of the shadow, 0 black to 1 none
    float castingDistance = 10;    // metres the projector reaches
    int textureSize = 512;         // pixels, square
    int shadowCasterLayer = 0;     // layer bits whose meshes cast
    int shadowReceiverLayer = -1;  // layer bits that receive

    engine::Handle<engine::Transform> lightTrans;
    engine::KeptHandles<engine::Renderer> mRenderList;  // the casters, boxed every frame
    float mLightNess = 0;

    engine::Camera* GetShadowCamera() const;
    engine::Projector* GetProjector() const;
    const std::shared_ptr<engine::RenderTexture>& GetShadowmap() const { return mShadowmap; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Register();

  private:
    static std::shared_ptr<engine::Material> ShadowMaterial();
    static std::shared_ptr<engine::Material> ProjectorMaterial(bool withFalloff);
    void Release();

    std::shared_ptr<engine::Material> m_ShadowMaterial;
    std::shared_ptr<engine::Material> m_ProjectorMaterial;
    std::shared_ptr<engine::Material> m_ProjectorNoFallOffMaterial;
    std::shared_ptr<engine::RenderTexture> mShadowmap;
    engine::Handle<engine::Camera> mShadowCamera;
    engine::Handle<engine::Projector> mShowProjector;
    engine::Handle<engine::Transform> mShowProjectorTrans;
    engine::Handle<engine::Transform> parentTransform;
    const engine::Shader* mShowShader = nullptr;
};
