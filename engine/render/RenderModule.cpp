/*
 * Describes the rendering components to the type registry, pairing attribute names with setters or
 * members, registers a loader for each of four resource types, and hangs the module's per-frame
 * and reset work on engine phases. Nothing is drawn or simulated during the call itself; the hooks
 * do that work when their phase comes round. The types share state through registries and global
 * tables, which the reset hook empties together.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GUITexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

void RenderModule::Install() {
    // Camera goes through setters throughout. The cast on layerCullDistances picks the overload
    // taking a vector of floats, since the bare name of an overloaded method would be ambiguous
    // here.
    TypeBuilder<Camera>("Camera")
        .Attr("fieldOfView", &Camera::SetFieldOfView)
        .Attr("nearClipPlane", &Camera::SetNearClipPlane)
        .Attr("farClipPlane", &Camera::SetFarClipPlane)
        .Attr("orthographic", &Camera::SetOrthographic)
        .Attr("orthographicSize", &Camera::SetOrthographicSize)
        .Attr("depth", &Camera::SetDepth)
        .Attr("rect", &Camera::SetRect)
        .Attr("cullingMask", &Camera::SetCullingMask)
        .Attr("layerCullDistances",
              static_cast<void (Camera::*)(const std::vector<float>&)>(&Camera::SetLayerCullDistances))
        .Attr("layerCullSpherical", &Camera::SetLayerCullSpherical)
        .Attr("clearFlags", &Camera::SetClearFlags)
        .Attr("backgroundColor", &Camera::SetBackgroundColor)
        .Attr("targetTexture", &Camera::SetTargetTextureName);
    // Renderer is abstract, so this entry serves as the base the renderer types below name, giving
    // them both material attributes. The setters mark the slots as shared, so a later material()
    // call copies the material before handing it out and leaves other holders alone.
    TypeBuilder<Renderer>("Renderer")
        .Attr("material", &Renderer::SetSharedMaterial)
        .Attr("materials", &Renderer::SetSharedMaterials);
    TypeBuilder<MeshFilter>("MeshFilter")
        .Attr("mesh", &MeshFilter::SetSharedMesh)
        .Attr("shape", &MeshFilter::SetShape);
    TypeBuilder<MeshRenderer>("MeshRenderer").Base<Renderer>();
    TypeBuilder<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>()
        .Attr("mesh", &SkinnedMeshRenderer::SetSharedMesh)
        .Attr("bones", &SkinnedMeshRenderer::bones)
        .Attr("rootBone", &SkinnedMeshRenderer::rootBone)
        .Attr("boundsCenter", &SkinnedMeshRenderer::SetLocalBoundsCenter)
        .Attr("boundsSize", &SkinnedMeshRenderer::SetLocalBoundsSize);
    // These attributes are plain public fields, written with no check on the way in. The running
    // state (cycle time, emission debt, live particles) has no attribute.
    TypeBuilder<ParticleSystem>("ParticleSystem")
        .Base<Renderer>()
        .Attr("duration", &ParticleSystem::duration)
        .Attr("loop", &ParticleSystem::loop)
        .Attr("playOnAwake", &ParticleSystem::playOnAwake)
        .Attr("startLifetime", &ParticleSystem::startLifetime)
        .Attr("startSpeed", &ParticleSystem::startSpeed)
        .Attr("startSize", &ParticleSystem::startSize)
        .Attr("startColor", &ParticleSystem::startColor)
        .Attr("emissionRate", &ParticleSystem::emissionRate)
        .Attr("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Attr("maxParticles", &ParticleSystem::maxParticles)
        .Attr("spreadAngle", &ParticleSystem::spreadAngle);
    TypeBuilder<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Attr("positions", &LineRenderer::positions)
        .Attr("useWorldSpace", &LineRenderer::useWorldSpace)
        .Attr("startWidth", &LineRenderer::startWidth)
        .Attr("endWidth", &LineRenderer::endWidth)
        .Attr("startColor", &LineRenderer::startColor)
        .Attr("endColor", &LineRenderer::endColor)
        .Attr("loop", &LineRenderer::loop);
    GUITexture::Register();
    // ignoreLayers is a bit mask: 5 sets bits 0 and 2, so layers 0 and 2 receive nothing. An
    // orthographic projector with size 10 and aspectRatio 1.5 reaches 15 metres to each side.
    // Without a material, GroundDisc gives no disc.
    TypeBuilder<Projector>("Projector")
        .Attr("nearClipPlane", &Projector::nearClipPlane)
        .Attr("farClipPlane", &Projector::farClipPlane)
        .Attr("fieldOfView", &Projector::fieldOfView)
        .Attr("aspectRatio", &Projector::aspectRatio)
        .Attr("orthographic", &Projector::orthographic)
        .Attr("orthographicSize", &Projector::orthographicSize)
        .Attr("ignoreLayers", &Projector::ignoreLayers)
        .Attr("material", &Projector::material);
    TypeBuilder<MotionBlur>("MotionBlur")
        .Attr("blurAmount", &MotionBlur::blurAmount)
        .Attr("extraBlur", &MotionBlur::extraBlur);

    Resources::RegisterLoader<Material>(&Material::LoadResource);
    Resources::RegisterLoader<Mesh>(&Mesh::LoadResource);
    Resources::RegisterLoader<Texture>(&Texture::LoadResource);
    Resources::RegisterLoader<Shader>(&Shader::LoadResource);

    Engine::AddHook(FramePhase::Input, [] { DebugDraw::Expire(); });
    // After the after-frame calls, so cameras and characters are where they end the frame.
    Engine::AddHook(FramePhase::Render, [] {
        // Particles move first because a particle system's bounds enclose its live particles;
        // tested earlier, visibility would judge last frame's box.
        ParticleSystem::SimulateAll(Time::deltaTime());
        // This also sends the became-visible and became-invisible calls, so component code may run
        // here, before the image effects.
        Renderer::UpdateVisibility();
        Graphics::RunImageEffects();
    });
    // The registries hold bare pointers to components, so they are emptied along with the rest; a
    // component is listed again only once its Awake runs.
    Engine::AddHook(FramePhase::Reset, [] {
        Camera::ClearRegistry();
        Graphics::Reset();
        Renderer::ClearRegistry();
        ParticleSystem::ClearRegistry();
        Projector::ClearRegistry();
        GUITexture::ClearRegistry();
        // Drops only the references kept by name; a texture someone still holds lives on.
        RenderTexture::ReleaseAll();
        // Global colours and floats go, while the shader table stays, so pointers obtained from
        // Shader::Find remain good across a reset.
        Shader::ClearGlobals();
        Material::ClearInlineCache();
        DebugDraw::Clear();
    });
}

}  // namespace engine
