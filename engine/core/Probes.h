/*
 * Keeps a process-wide table of named functions; a probe's text is computed at each Read, not when
 * it is Set.
 */
#pragma once
// Named values the game publishes for the script runner's `expect probe`.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Probes {
  public:
    static void Set(const std::string& name, std::function<std::string()> read) {
        // Setting a name again replaces its function.
        Map()[name] = std::move(read);
    }
    static void Remove(const std::string& name) { Map().erase(name); }
    static std::optional<std::string> Read(const std::string& name) {
        auto it = Map().find(name);
        // An unknown name gives nullopt, distinct from a probe whose text is empty.
        if (it == Map().end()) return std::nullopt;
        return it->second();
    }
    static void Clear() { Map().clear(); }

  private:
    static std::map<std::string, std::function<std::string()>>& Map() {
        static std::map<std::string, std::function<std::string()>> map;
        return map;
    }
};

}  // namespace engine
