#pragma once
// How scripted input reaches objects and how checks read them. The widget toolkit replaces the
// plain-object defaults so scripted taps go through the same touch path as real ones.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

enum class PointerAction { Tap, Press, Release, Drag };

class ScriptHooks {
  public:
    // Delivers a pointer action to an object. Returns false with the reason when it could not.
    using PointerDriver =
        std::function<bool(GameObject* target, PointerAction action, Vector2 dragDelta, std::string* why)>;
    static void SetPointerDriver(PointerDriver driver) { Driver() = std::move(driver); }
    static bool Pointer(GameObject* target, PointerAction action, Vector2 dragDelta, std::string* why);

    // A reader returns the text an object shows, or none when it shows no text it knows of.
    using TextReader = std::function<std::optional<std::string>(GameObject*)>;
    static void AddTextReader(TextReader reader) { Readers().push_back(std::move(reader)); }
    static std::optional<std::string> ReadText(GameObject* target);
    static void Reset();

    // The object a script path names: "Root/Child/Leaf" from a scene root (inactive objects
    // included), or a unique object name. Null with the reason when none or several match.
    static GameObject* FindByPath(const std::string& path, std::string* why);

  private:
    static PointerDriver& Driver();
    static std::vector<TextReader>& Readers();
};

}  // namespace engine
