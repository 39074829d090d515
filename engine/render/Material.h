#pragma once
// A material: a shader by name with colour, float and texture values (main colour "_Color",
// main texture "_MainTex"). Renderers share materials or own a copy.
//
// Material files (resources, e.g. "Materials/Crate.json") and inline template objects:
//   { "name": "Crate", "shader": "Diffuse", "color": [1, 0.5, 0, 1] or "ff8000",
//     "mainTexture": "Texture/crate", "renderQueue": 2000,
//     "colors": { "_TintColor": "ffffff" }, "floats": { "_IsExistLightProbe": 1 },
//     "textures": { "_FalloffTex": "Texture/falloff" } }
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/math/Color.h"

namespace engine {

class Shader;
class Texture;

class Material {
  public:
    // Without a shader the material uses "Diffuse".
    explicit Material(const Shader* shader = nullptr);
    // A material for a shader given as source text: the name after `Shader "` is looked up or
    // registered, so code that writes its own shaders gets a named shader.
    static std::shared_ptr<Material> FromShaderSource(std::string_view source);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const Shader* shader() const { return shader_; }
    // Null keeps the current shader.
    void SetShader(const Shader* shader);

    // "_Color"; white when unset.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    // "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // Unset values read the global shader value of that name, else white for "_Color" and
    // "_TintColor", clear (0, 0, 0, 0) for other colours, 0 for floats and null for textures.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    // Declared by the shader or set on this material.
    bool HasProperty(const std::string& name) const;

    // Drawing order: 2000 opaque, 3000 transparent.
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Values set on this material, in the order they were first set (for the front end).
    const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, std::shared_ptr<Texture>>>& textures() const {
        return textures_;
    }

    // Builds a material from the material format; bad keys are logged naming `file` and left out.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& node, const std::string& file);
    static std::shared_ptr<Material> LoadResource(std::string_view path);
    // Inline template materials are shared by every copy of the same text; the engine reset
    // forgets them.
    static std::shared_ptr<Material> SharedInline(const nlohmann::json& node, const std::string& file);
    static void ClearInlineCache();

  private:
    std::string name_;
    const Shader* shader_ = nullptr;
    int renderQueue_ = 2000;
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
};

// Materials in templates: a resource path or a material object written inline.
template <>
struct FieldReader<std::shared_ptr<Material>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<Material>& out, FieldContext& ctx,
                     std::string* error);
};

}  // namespace engine
