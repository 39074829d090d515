#pragma once
// A shader by name with the properties it declares, looked up from the names the game uses;
// also the global shader values every material sees.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class ShaderPropertyType { Color, Float, Texture };

struct ShaderProperty {
    std::string name;  // "_Color", "_MainTex" ...
    ShaderPropertyType type = ShaderPropertyType::Float;
};

class Shader {
  public:
    Shader(std::string name, std::vector<ShaderProperty> properties)
        : name_(std::move(name)), properties_(std::move(properties)) {}

    const std::string& name() const { return name_; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* FindProperty(std::string_view name) const;
    // Headless: every known shader is supported.
    bool isSupported() const { return true; }

    // A known shader ("Diffuse", "Mobile/Diffuse", "Unlit/Transparent", ...), or null with a log
    // line for a name nobody registered. Shaders live for the whole run.
    static const Shader* Find(std::string_view name);
    // Adds (or returns the existing) shader of that name; shaders written as source text and
    // shader resources come in this way.
    static const Shader* Register(const std::string& name, std::vector<ShaderProperty> properties = {});
    static std::vector<std::string> knownNames();
    // The shader resource loader: the last part of the path is the shader's name.
    static std::shared_ptr<Shader> LoadResource(std::string_view path);

    // Values every material sees unless it sets its own (e.g. "_ShadowLightness").
    static void SetGlobalColor(const std::string& name, const Color& value);
    static Color GetGlobalColor(const std::string& name);  // clear (0, 0, 0, 0) when unset
    static void SetGlobalFloat(const std::string& name, float value);
    static float GetGlobalFloat(const std::string& name);  // 0 when unset
    static bool HasGlobal(const std::string& name);
    static void ClearGlobals();

  private:
    std::string name_;
    std::vector<ShaderProperty> properties_;
};

}  // namespace engine
