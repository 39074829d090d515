/*
 * Renders a character's meshes as a flat grey silhouette into its own texture and multiplies that
 * texture onto the receiving layers. Awake creates the fake light for the active scene, which
 * OnEnable needs before it builds the camera and projector on one shared object. LateUpdate then
 * fits both to the casters' current bounds, turns them with the light and passes on a changed
 * grey. OnDisable removes camera, projector and texture, while the light and the cached materials
 * stay for the next enable.
 */
#include "characters/shadow/CharacterShadow.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "foundation/common/CommonData.h"

using engine::Vector3;

const char* const CharacterShadow::shadowMatString = R"(Shader "Hidden/ShadowMat" {
    Properties { _ShadowLightness ("Shadow Lightness", Color) = (0, 0, 0, 0) }
    SubShader { Pass { Cull Off ZWrite Off Color [_ShadowLightness] } }
    Fallback Off
})";

// Blend DstColor Zero multiplies the ground by the texture: grey 0.3 over 0.8 gives 0.24, and the
// camera's white background changes nothing. The second stage fades towards white as the falloff
// texture's alpha drops, so grey 0.3 at alpha 0.5 becomes 0.65. Offset -1, -1 keeps the pass from
// flickering against the surface it redraws.
const char* const CharacterShadow::projectorMatString = R"(Shader "Hidden/ShadowProjectorMultiply" {
    Properties {
        _ShadowTex ("Cookie", 2D) = "white" { TexGen ObjectLinear }
        _FalloffTex ("FallOff", 2D) = "white" { TexGen ObjectLinear }
    }
    SubShader { Pass {
        ZWrite Off Offset -1, -1 Fog { Color (1, 1, 1) } ColorMask RGB Blend DstColor Zero
        SetTexture [_ShadowTex] { Matrix [_Projector] combine texture, ONE - texture }
        SetTexture [_FalloffTex] { constantColor (1, 1, 1, 0) Matrix [_ProjectorClip] combine previous lerp (texture) constant }
    } }
})";

// The same multiply without the fading stage, for when falloffTex is unset.
const char* const CharacterShadow::projectorMatNoFallOffString = R"(Shader "Hidden/ShadowProjectorMultiply" {
    Properties {
        _ShadowTex ("Cookie", 2D) = "white" { TexGen ObjectLinear }
        _FalloffTex ("FallOff", 2D) = "white" { TexGen ObjectLinear }
    }
    SubShader { Pass {
        ZWrite Off Offset -1, -1 Fog { Color (1, 1, 1) } ColorMask RGB Blend DstColor Zero
        SetTexture [_ShadowTex] { Matrix [_Projector] combine texture, ONE - texture }
    } }
})";

namespace {

struct FakeLight {
    Vector3 position;
    Vector3 euler;  // degrees
};

FakeLight FakeLightOf(const std::string& scene) {
    if (scene == CommonData::OUTDOOR_SCENE) return {{57.6f, 21.4f, 74.48f}, {45, 248, 0}};
    if (scene == CommonData::ANTECHAMBER_SCENE) return {{-3.375f, 2.75f, -2.85f}, {45, 90, 0}};
    if (scene == CommonData::ARCHIVES_SCENE || scene == CommonData::DORMITORY_SCENE ||
        scene == CommonData::OFFICE_HALL || scene == CommonData::HALLWAY_1 ||
        scene == CommonData::HALLWAY_2 || scene == CommonData::HALLWAY_3 || scene == CommonData::HALLWAY_4 ||
        scene == CommonData::HALLWAY_5)
        return {{0, 6, 0}, {50, 280, 0}};
    return {};
}

}  // namespace

// The silhouette material holds nothing of a single character, so instances share one. The weak
// pointer lets it go with its last holder, and a later call builds it again.
std::shared_ptr<engine::Material> CharacterShadow::ShadowMaterial() {
    static std::weak_ptr<engine::Material> shared;
    auto m = shared.lock();
    if (!m) shared = m = engine::Material::FromShaderSource(shadowMatString);
    return m;
}

// Makes a new material on each call, because OnEnable puts this character's own _ShadowTex into
// it; a shared one would show one character's shadow under another.
std::shared_ptr<engine::Material> CharacterShadow::ProjectorMaterial(bool withFalloff) {
    return engine::Material::FromShaderSource(withFalloff ? projectorMatString : projectorMatNoFallOffString);
}

engine::Camera* CharacterShadow::GetShadowCamera() const {
    return mShadowCamera.Get();
}

engine::Projector* CharacterShadow::GetProjector() const {
    return mShowProjector.Get();
}

void CharacterShadow::Awake() {
    mRenderList.Clear();
    parentTransform = transform();
    engine::Scene* scene = engine::SceneManager::activeScene();
    const FakeLight light = FakeLightOf(scene ? scene->name() : std::string());
    engine::GameObject* go = engine::GameObject::Create("FakeLightTrs");
    go->transform()->SetPosition(light.position);
    // LateUpdate copies this rotation but not the position, so only the angle shapes the shadow.
    go->transform()->SetRotation(engine::Quaternion::Euler(light.euler));
    lightTrans = go->transform();
}

void CharacterShadow::OnEnable() {
    // Without caster bits there is nothing to draw, so the component switches itself off before it
    // has made any object.
    if (!lightTrans || shadowCasterLayer == 0) {
        engine::Log::Info(NO_CASTER_LOG);
        SetEnabled(false);
        return;
    }
    // A caster must not receive, or the character would be darkened by its own shadow. With caster
    // bits 0x100 the default -1 becomes 0xFFFFFEFF, and ignoreLayers below ends up as 0x100.
    shadowReceiverLayer &= ~shadowCasterLayer;

    const char* format = engine::RenderTexture::SupportsFormat("ARGB1555") ? "ARGB1555" : "ARGB32";
    // Each character keeps its own texture, so it is not kept by name.
    mShadowmap = std::make_shared<engine::RenderTexture>(" _Shadowmap", textureSize, textureSize, 0, format);

    engine::GameObject* holder = engine::GameObject::Create("_ShadowProjector");
    holder->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    mShowProjectorTrans = holder->transform();

    if (!m_ShadowMaterial) m_ShadowMaterial = ShadowMaterial();
    mShowShader = m_ShadowMaterial->shader();
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::white());
    camera->SetCullingMask(shadowCasterLayer);
    camera->SetOrthographic(true);
    camera->SetAspect(1);
    camera->SetTargetTexture(mShadowmap);
    camera->SetReplacementShader(mShowShader);
    mShadowCamera = camera;

    std::shared_ptr<engine::Material> material;
    if (!falloffTex) {
        if (!m_ProjectorNoFallOffMaterial) m_ProjectorNoFallOffMaterial = ProjectorMaterial(false);
        material = m_ProjectorNoFallOffMaterial;
    } else {
        if (!m_ProjectorMaterial) m_ProjectorMaterial = ProjectorMaterial(true);
        m_ProjectorMaterial->SetTexture("_FalloffTex", falloffTex);
        material = m_ProjectorMaterial;
    }
    material->SetTexture("_ShadowTex", mShadowmap);
    auto* projector = holder->AddComponent<engine::Projector>();
    projector->orthographic = true;
    projector->ignoreLayers = ~shadowReceiverLayer;
    projector->material = material;
    mShowProjector = projector;

    mRenderList.Clear();
    // A mask of 0x100 keeps renderers on layer 8, since 0x100 >> 8 is 1. The list is built here
    // once, so renderers added later do not count in the bounds until the next enable.
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        if ((shadowCasterLayer >> r->gameObject()->layer()) & 1) mRenderList.Add(r);
}

void CharacterShadow::LateUpdate() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The inverted infinite corners let the first bounds replace both. With no live renderer they
    // would give a NaN centre, hence the early return below.
    Vector3 lo(inf, inf, inf), hi(-inf, -inf, -inf);
    bool any = false;
    for (engine::Renderer* r : mRenderList.Pointers()) {
        if (!r) continue;
        const engine::Bounds b = r->bounds();
        lo = Vector3::Min(lo, b.min());
        hi = Vector3::Max(hi, b.max());
        any = true;
    }
    if (!any) return;
    const Vector3 centre = (lo + hi) / 2.0f;
    // Bounds of 0.6 by 1.8 by 0.6 give 0.9, 2.7 and 0.9, so c is 2.7. A box corner lies at most
    // 0.87 of the longest side from the centre, so 1.5 of that side holds the box at any light
    // angle.
    const Vector3 size = (hi - lo) * 1.5f;
    const float c = std::max({size.x, size.y, size.z});
    if (engine::Transform* t = mShowProjectorTrans.Get()) {
        t->SetPosition(centre);
        if (engine::Transform* light = lightTrans.Get()) t->SetRotation(light->rotation());
    }
    if (engine::Camera* camera = mShadowCamera.Get()) {
        camera->SetOrthographicSize(c);
        // The camera sits in the middle of the box, so its range must also reach backwards: -2.7
        // to 2.7 in that case.
        camera->SetNearClipPlane(-c);
        camera->SetFarClipPlane(c);
    }
    if (engine::Projector* projector = mShowProjector.Get()) {
        // The size must equal the camera's, or the silhouette would be scaled on the ground. With
        // c 2.7 and castingDistance 10 the range is -0.54 to 9.46.
        projector->orthographicSize = c;
        projector->nearClipPlane = -0.2f * c;
        projector->farClipPlane = castingDistance - 0.2f * c;
    }
    lightNess = engine::Mathf::Clamp01(lightNess);
    // The colour is a global shader value, sent only on a change. mLightNess starts at 0, which
    // matches the shader's default black.
    if (lightNess != mLightNess) {
        mLightNess = lightNess;
        engine::Shader::SetGlobalColor("_ShadowLightness",
                                       engine::Color(mLightNess, mLightNess, mLightNess, 0));
    }
}

void CharacterShadow::OnDisable() {
    Release();
}

void CharacterShadow::Release() {
    // The character's own bones and meshes stay where they are: only what this component made goes.
    // The projector stops at once and goes at the end of the frame, since this may run while the
    // world tears a scene down.
    mRenderList.Clear();
    if (engine::Transform* t = mShowProjectorTrans.Get()) {
        t->gameObject()->SetActive(false);
        engine::World::Get().Destroy(t->gameObject());
    }
    // The destroyed object can last until the end of the frame, so the handles are cleared now to
    // keep the getters and LateUpdate off it.
    mShowProjectorTrans.Reset();
    mShadowCamera.Reset();
    mShowProjector.Reset();
    mShadowmap.reset();
}

void CharacterShadow::Register() {
    using T = CharacterShadow;
    engine::TypeBuilder<T>("CharacterShadow")
        .Attr("isUsedBlur", &T::isUsedBlur)
        .Attr("falloffTex", &T::falloffTex)
        .Attr("lightNess", &T::lightNess)
        .Attr("castingDistance", &T::castingDistance)
        .Attr("textureSize", &T::textureSize)
        .Attr("shadowCasterLayer", &T::shadowCasterLayer)
        .Attr("shadowReceiverLayer", &T::shadowReceiverLayer);
}
