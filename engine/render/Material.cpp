/*
 * Keeps named colours, floats and textures beside a shader pointer, and builds such materials from
 * JSON. Reads try the material's own values first, then, for colours and floats, the shader
 * globals. Resource files come in through LoadResource and inline objects through SharedInline;
 * both end in FromJson, which applies the good keys and logs the others. SharedInline keeps one
 * process-wide cache that refers to its materials weakly, so a material lives only as long as
 * something else holds it.
 */
#include "engine/render/Material.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Linear search. The pointer refers into the list itself, so it must not be kept across a SetValue
// that may grow the list.
template <typename V>
const V* FindValue(const std::vector<std::pair<std::string, V>>& list, const std::string& name) {
    for (auto& [key, value] : list)
        if (key == name) return &value;
    return nullptr;
}

// Overwrites in place, so a name occurs once and keeps the position it got when first set.
template <typename V>
void SetValue(std::vector<std::pair<std::string, V>>& list, const std::string& name, V value) {
    for (auto& [key, v] : list)
        if (key == name) {
            v = std::move(value);
            return;
        }
    list.emplace_back(name, std::move(value));
}

// Inline materials by file and the hash of their text; equal hashes are told apart by comparing the
// nodes, so no key holds a copy of the text.
struct InlineEntry {
    nlohmann::json node;
    // Weak, so the cache alone does not keep a material alive; SharedInline refills an expired
    // entry.
    std::weak_ptr<Material> material;
};
std::map<std::pair<std::string, size_t>, std::vector<InlineEntry>>& InlineCache() {
    static std::map<std::pair<std::string, size_t>, std::vector<InlineEntry>> cache;
    return cache;
}

}  // namespace

Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::Find("Diffuse")) {}

std::shared_ptr<Material> Material::FromShaderSource(std::string_view source) {
    std::string name = "Hidden/Unnamed";
    size_t at = source.find("Shader");
    if (at != std::string_view::npos) {
        size_t open = source.find('"', at);
        // With no opening quote, npos is passed on as it is: npos + 1 would wrap to 0 and search
        // from the start of the text.
        size_t close = open == std::string_view::npos ? open : source.find('"', open + 1);
        // For Shader "Custom/Glow" the quotes are at 7 and 19, so 11 characters from 8 on are
        // taken. If either quote is missing, the fallback name stays.
        if (close != std::string_view::npos) name = std::string(source.substr(open + 1, close - open - 1));
    }
    auto material = std::make_shared<Material>(Shader::Register(name));
    material->SetName(name);
    return material;
}

void Material::SetShader(const Shader* shader) {
    if (shader) shader_ = shader;
}

Color Material::GetColor(const std::string& name) const {
    if (const Color* c = FindValue(colors_, name)) return *c;
    if (Shader::HasGlobal(name)) return Shader::GetGlobalColor(name);
    return name == "_Color" || name == "_TintColor" ? Color::white() : Color::clear();
}

void Material::SetColor(const std::string& name, const Color& value) {
    SetValue(colors_, name, value);
}

float Material::GetFloat(const std::string& name) const {
    if (const float* f = FindValue(floats_, name)) return *f;
    return Shader::GetGlobalFloat(name);
}

void Material::SetFloat(const std::string& name, float value) {
    SetValue(floats_, name, value);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    if (auto* t = FindValue(textures_, name)) return *t;
    return nullptr;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    SetValue(textures_, name, std::move(texture));
}

bool Material::HasProperty(const std::string& name) const {
    // A texture set to null still counts as a property, since FindValue returns the address of the
    // stored pointer and not the pointer itself.
    return (shader_ && shader_->FindProperty(name)) || FindValue(colors_, name) || FindValue(floats_, name) ||
           FindValue(textures_, name);
}

// Returns null only when the node is not an object. Otherwise the material starts from the
// constructor's defaults and each good key changes it, so one bad key costs only its own value and
// the rest still load.
std::shared_ptr<Material> Material::FromJson(const nlohmann::json& node, const std::string& file) {
    if (!node.is_object()) {
        Log::Error(file + ": a material must be an object");
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    auto bad = [&](const std::string& key, const std::string& why) {
        Log::Error(file + ": " + key + ": " + why);
    };
    auto texture = [&](const std::string& key, const nlohmann::json& v) -> std::shared_ptr<Texture> {
        if (!v.is_string()) {
            bad(key, "expected a texture path");
            return nullptr;
        }
        return Resources::Load<Texture>(v.get<std::string>());  // a miss logs the path
    };
    // nlohmann::json walks object keys in sorted order, not in the order written. So "color" comes
    // before "colors" and "mainTexture" before "textures": when both forms set "_Color" or
    // "_MainTex", the entry in the group wins.
    for (auto& [key, value] : node.items()) {
        std::string error;
        if (key == "name") {
            if (value.is_string())
                m->SetName(value.get<std::string>());
            else
                bad(key, "expected a string");
        } else if (key == "shader") {
            const Shader* s = value.is_string() ? Shader::Find(value.get<std::string>()) : nullptr;
            if (s)
                m->SetShader(s);
            else
                bad(key, "unknown shader " + JsonExcerpt(value) + ", using Diffuse");
        } else if (key == "color") {
            Color c;
            if (detail::ReadColor(value, c, &error))
                m->SetColor(c);
            else
                bad(key, error);
        } else if (key == "mainTexture") {
            // A texture that did not load is not stored, so no null entry is left for HasProperty
            // to count.
            if (auto t = texture(key, value)) m->SetMainTexture(t);
        } else if (key == "renderQueue") {
            int queue = 0;
            // The integer test refuses a value written with a fraction, such as 2000.0, and the
            // default queue then stays.
            if (value.is_number_integer() && JsonNumber(value, queue))
                m->SetRenderQueue(queue);
            else
                bad(key, "expected an integer, got " + JsonExcerpt(value));
        } else if (key == "colors" || key == "floats" || key == "textures") {
            if (!value.is_object()) {
                bad(key, "expected an object of property names");
                continue;
            }
            for (auto& [prop, v] : value.items()) {
                std::string where = key + "." + prop;
                if (key == "colors") {
                    Color c;
                    if (detail::ReadColor(v, c, &error))
                        m->SetColor(prop, c);
                    else
                        bad(where, error);
                } else if (key == "floats") {
                    float f = 0;
                    if (JsonNumber(v, f))
                        m->SetFloat(prop, f);
                    else
                        bad(where, "expected a number, got " + JsonExcerpt(v));
                } else if (auto t = texture(where, v)) {
                    m->SetTexture(prop, t);
                }
            }
        } else {
            bad(key, "unknown key");
        }
    }
    return m;
}

std::shared_ptr<Material> Material::LoadResource(std::string_view path) {
    auto doc = Resources::LoadJson(path);
    if (!doc) return nullptr;
    auto m = FromJson(*doc, std::string(path));
    // A file without a name takes the last part of its path: "Materials/Crate" gives "Crate".
    if (m && m->name().empty()) {
        size_t slash = path.find_last_of('/');
        m->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
    return m;
}

// Equal nodes from the same file give the same Material while anyone still holds it, so a change
// made through one holder shows for all of them. The same node in two files gives two materials,
// as the file is part of the key.
std::shared_ptr<Material> Material::SharedInline(const nlohmann::json& node, const std::string& file) {
    // This reference and the reuse pointer below stay in use across FromJson. Building a material
    // must therefore not clear the cache or add to this same list.
    std::vector<InlineEntry>& same = InlineCache()[{file, std::hash<nlohmann::json>{}(node)}];
    InlineEntry* reuse = nullptr;
    for (InlineEntry& entry : same) {
        if (entry.node != node) continue;
        if (auto live = entry.material.lock()) return live;
        // An equal node whose material has expired: its entry is filled again below, so repeated
        // loads do not pile up copies of the node.
        reuse = &entry;
    }
    auto m = FromJson(node, file);
    if (!m) return m;
    if (reuse)
        reuse->material = m;
    else
        same.push_back({node, m});
    return m;
}

// Materials still held elsewhere live on; the next SharedInline for the same node builds a new
// one.
void Material::ClearInlineCache() {
    InlineCache().clear();
}

// Null is a valid value and empties the field. A path or an object that gives no material leaves
// the field null and returns false; error must point to a string, as it is written without a
// check.
bool FieldReader<std::shared_ptr<Material>>::Read(const nlohmann::json& j, std::shared_ptr<Material>& out,
                                                  FieldContext& ctx, std::string* error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (j.is_string()) {
        out = Resources::Load<Material>(j.get<std::string>());
        if (!out) *error = "missing material " + j.get<std::string>();
        return out != nullptr;
    }
    if (j.is_object()) {
        out = Material::SharedInline(j, ctx.file.empty() ? std::string("inline material") : ctx.file);
        return out != nullptr;
    }
    *error = "expected a material path or a material object";
    return false;
}

}  // namespace engine
