/*
 * Runs a camera's image through a material whose shader takes a grey-scale strength. Awake looks
 * the shader up by name, Start turns the effect off where it can't run, and each rendered image
 * then uses one material kept until OnDestroy.
 */
#include "menus/debug/TestCameraImg.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

void TestCameraImg::Awake() {
    if (!_shaderName.empty()) _shader = engine::Shader::Find(_shaderName);
}

void TestCameraImg::Start() {
    // A missing shader does not disable the effect by itself; only an unsupported one does.
    if (!engine::Graphics::SupportsImageEffects() || (_shader && !_shader->isSupported())) SetEnabled(false);
}

void TestCameraImg::Update() {
    // A strength of 1.4 becomes 1 and -0.2 becomes 0.
    _grayScaleAmount = _grayScaleAmount < 0 ? 0 : _grayScaleAmount > 1 ? 1 : _grayScaleAmount;
}

engine::Material* TestCameraImg::GetMaterial() {
    if (!_curMaterial) _curMaterial = std::make_shared<engine::Material>(_shader);
    return _curMaterial.get();
}

void TestCameraImg::OnRenderImage(const engine::RenderTexture& source,
                                  const engine::RenderTexture* destination) {
    engine::Material* material = GetMaterial();
    if (_shader) material->SetFloat(LUMINOSITY, _grayScaleAmount);
    engine::Graphics::Blit(source, destination, material);
}

void TestCameraImg::OnDestroy() {
    _curMaterial.reset();
}

void TestCameraImg::Register() {
    engine::TypeBuilder<TestCameraImg>("TestCameraImg")
        .Attr("_shader", &TestCameraImg::_shaderName)
        .Attr("_grayScaleAmount", &TestCameraImg::_grayScaleAmount);
}
