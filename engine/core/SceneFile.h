#pragma once
// A scene's file read as data, without building the scene: for checks made on a scene before it is
// loaded, which must not stop the run over a file the scene's own load will tell about.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneFile {
  public:
    // Nothing, without a log line, when "Scenes/<name>" is missing or is not a readable scene file.
    static std::optional<SceneFile> Open(std::string_view name);

    // The objects a reference field of the first component of `type` names (a list, or one), each as
    // its path from the scene's roots, resolved as the scene's builder resolves it; an empty path for
    // a reference that finds no object, so places in a list are kept. None without such a component.
    std::vector<std::string> References(std::string_view type, std::string_view field) const;
    // An integer field of the component of `type` on the object at `path` (from the scene's roots).
    std::optional<long long> Int(std::string_view path, std::string_view type, std::string_view field) const;

  private:
    explicit SceneFile(std::shared_ptr<const nlohmann::json> doc) : doc_(std::move(doc)) {}
    std::shared_ptr<const nlohmann::json> doc_;
};

}  // namespace engine
