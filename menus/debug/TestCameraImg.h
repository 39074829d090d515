#pragma once
// Test scene: a grey-scale image effect on a camera, its strength clamped to 0 to 1.
#include <memory>
#include <string>

#include "engine/render/ImageEffect.h"

namespace engine {
class Material;
class RenderTexture;
class Shader;
}  // namespace engine

class TestCameraImg : public engine::ImageEffect {
  public:
    static constexpr const char* LUMINOSITY = "_LuminosityAmount";

    std::string _shaderName;  // the shader's name in the scene data; empty: no shader
    const engine::Shader* _shader = nullptr;
    float _grayScaleAmount = 1;  // 0 (colour) to 1 (grey)

    void Awake() override;
    void Start() override;
    void Update() override;
    // Copies the camera's image to its target through the effect's material.
    void OnRenderImage(const engine::RenderTexture& source,
                       const engine::RenderTexture* destination) override;
    void OnDestroy() override;

    // Made from the shader on first use.
    engine::Material* GetMaterial();

    static void Register();

  private:
    std::shared_ptr<engine::Material> _curMaterial;
};
