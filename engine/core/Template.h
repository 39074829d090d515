#pragma once
// Templates: JSON object trees loaded by path and copied into the scene.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
struct FieldContext;

class Prefab {
  public:
    Prefab(std::string path, std::shared_ptr<const nlohmann::json> document)
        : path_(std::move(path)), document_(std::move(document)) {}
    const std::string& path() const { return path_; }
    const nlohmann::json& root() const;
    const std::shared_ptr<const nlohmann::json>& document() const { return document_; }
    // The template root's name.
    std::string name() const;

    // Loads (cached) from the resource root; a miss logs the path and returns null.
    static std::shared_ptr<Prefab> Load(std::string_view path);

  private:
    std::string path_;
    std::shared_ptr<const nlohmann::json> document_;
};

// A copy of the template named after it with "(Clone)" appended. Under a parent the copy's
// local pose is reset and it takes the parent's layer. Creation and enable calls run before
// this returns.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation);
// Loads the template by path first; null (and a log line) when it is missing.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
// A copy of a live object, made from the template node it was built from.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

// Builds object trees from JSON nodes (templates and scene files).
class TemplateBuilder {
  public:
    // Builds one tree with its lifecycle held back; call World::FinishConstruction on the root.
    static GameObject* Build(const nlohmann::json& node, const std::string& file,
                             const std::shared_ptr<const void>& document, Scene* scene, Transform* parent);
    // Scene files: build every root first, then resolve references across them.
    static GameObject* BuildInto(const nlohmann::json& node, const std::string& file,
                                 const std::shared_ptr<const void>& document, Scene* scene,
                                 FieldContext& ctx);
    // A path is tried from its own tree's root, then as "<root name>/<path>" among the scene's roots.
    static void Resolve(FieldContext& ctx, Scene* scene);
};

}  // namespace engine
