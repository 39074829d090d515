/*
 * Holds a table of named shaders, each a name with its list of properties, and the global colours
 * and floats set by name. One state object, built on first use with the built-in shaders, backs
 * all the static calls. Lookups walk the table in order and the first match wins.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

using P = ShaderPropertyType;

struct ShaderState {
    // Each shader is its own heap object and none is ever removed, so raw pointers handed out
    // survive the vector growing.
    std::vector<std::shared_ptr<Shader>> shaders;
    std::map<std::string, Color> globalColors;
    std::map<std::string, float> globalFloats;
};

ShaderState& State() {
    // Built by the first caller, so the table is filled whichever call comes first.
    static ShaderState state = [] {
        ShaderState s;
        const ShaderProperty color{"_Color", P::Color}, tex{"_MainTex", P::Texture},
            tint{"_TintColor", P::Color};
        auto add = [&](const char* name, std::vector<ShaderProperty> props) {
            s.shaders.push_back(std::make_shared<Shader>(name, std::move(props)));
        };
        // The shaders the game's materials and code name.
        add("Diffuse", {color, tex});
        add("Mobile/Diffuse", {tex});
        add("Unlit/Texture", {tex});
        add("Unlit/Transparent", {tex});
        add("Unlit/Color", {color});
        add("Transparent/Diffuse", {color, tex});
        add("Particles/Additive", {tint, tex});
        add("Particles/Alpha Blended", {tint, tex});
        add("Sprites/Default", {color, tex});
        add("NpcSneakAndMobileDiffuse", {color, tex});
        add("Hidden/ShadowMat", {{"_ShadowLightness", P::Color}});
        add("Hidden/ShadowProjectorMultiply", {{"_ShadowTex", P::Texture}, {"_FalloffTex", P::Texture}});
        return s;
    }();
    return state;
}

}  // namespace

// The pointer leads into this shader's own list, so it lasts no longer than the shader; null when
// the name is not there.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

const Shader* Shader::Find(std::string_view name) {
    for (auto& s : State().shaders)
        if (s->name() == name) return s.get();
    Log::Warning("Shader.Find: unknown shader " + std::string(name));
    return nullptr;
}

// The first registration of a name stands: a second call returns the existing shader and ignores
// the properties passed, built-in names included.
const Shader* Shader::Register(const std::string& name, std::vector<ShaderProperty> properties) {
    for (auto& s : State().shaders)
        if (s->name() == name) return s.get();
    State().shaders.push_back(std::make_shared<Shader>(name, std::move(properties)));
    return State().shaders.back().get();
}

std::vector<std::string> Shader::knownNames() {
    std::vector<std::string> names;
    for (auto& s : State().shaders) names.push_back(s->name());
    return names;
}

std::shared_ptr<Shader> Shader::LoadResource(std::string_view path) {
    // The part after the last slash is tried as a name, so "Shaders/Diffuse" finds "Diffuse"; a
    // path with no slash is taken whole.
    size_t slash = path.find_last_of('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (auto& s : State().shaders)
        if (s->name() == name || s->name() == path) return s;
    Log::Error("missing shader " + std::string(path));
    return nullptr;
}

void Shader::SetGlobalColor(const std::string& name, const Color& value) {
    State().globalColors[name] = value;
}

Color Shader::GetGlobalColor(const std::string& name) {
    auto& m = State().globalColors;
    auto it = m.find(name);
    // Looking up with find rather than [] keeps a read from adding an entry, which HasGlobal would
    // then report as set.
    return it == m.end() ? Color::clear() : it->second;
}

void Shader::SetGlobalFloat(const std::string& name, float value) {
    State().globalFloats[name] = value;
}

float Shader::GetGlobalFloat(const std::string& name) {
    auto& m = State().globalFloats;
    auto it = m.find(name);
    // An unset float reads as 0, the same as one set to 0; HasGlobal tells them apart.
    return it == m.end() ? 0.0f : it->second;
}

bool Shader::HasGlobal(const std::string& name) {
    // Colours and floats are separate maps, so one name may be in both; either counts.
    return State().globalColors.count(name) > 0 || State().globalFloats.count(name) > 0;
}

void Shader::ClearGlobals() {
    State().globalColors.clear();
    State().globalFloats.clear();
}

}  // namespace engine
