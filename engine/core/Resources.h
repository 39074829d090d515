#pragma once
// Resources by path under one root: text assets, JSON documents and typed loaders, cached.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

// A text resource, decoded to UTF-8 (UTF-16 files with a byte-order mark are converted).
struct TextAsset {
    std::string path;
    std::string text;
};

class Resources {
  public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // Paths are relative to the root and may leave out the extension; ".txt", ".json" and
    // ".bytes" are tried in that order. A miss logs an error naming the path and returns null.
    static std::shared_ptr<const TextAsset> LoadText(std::string_view path);
    // Parsed JSON document; a parse error logs the path and the error and returns null.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
    // The file a path names, or empty when there is none. Never logs.
    static std::filesystem::path Find(std::string_view path, std::initializer_list<const char*> extensions);
    static bool Exists(std::string_view path);
    // The text found by following object keys down a JSON resource ({"ads", "gameId"}); empty when
    // the file, a key or a text value is missing. Logs only a malformed document.
    static std::optional<std::string> FindText(std::string_view path,
                                               std::initializer_list<std::string_view> keys);

    // Typed loaders, added by the engine modules (clips, sprites, templates ...).
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;

    template <typename T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader](std::string_view p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }

    // Cached typed load; null (and the loader's log line) when the loader finds nothing.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadTyped(std::type_index(typeid(T)), path));
    }

    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path) {
        return LoadTyped(type, path);
    }

    // Forget cached resources (a test switching roots, or a hot reload).
    static void ClearCache();

    // Decodes UTF-16 (LE or BE, with a byte-order mark) or UTF-8 (BOM stripped) to UTF-8.
    static std::string DecodeText(const std::string& bytes);

  private:
    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view)>;
    static std::unordered_map<std::type_index, ErasedLoader>& Loaders();
    static std::shared_ptr<void> LoadTyped(std::type_index type, std::string_view path);
};

std::string ReadFileBytes(const std::filesystem::path& file, bool* ok = nullptr);

}  // namespace engine
