/*
 * Lets a script find an object by path, send it pointer actions and read its text. An installed
 * driver takes over pointer actions completely; without one they become plain messages to the
 * object. Driver and readers are shared by all callers and stay installed until Reset.
 */
#include "engine/core/ScriptHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

ScriptHooks::PointerDriver& ScriptHooks::Driver() {
    static PointerDriver driver;
    return driver;
}

std::vector<ScriptHooks::TextReader>& ScriptHooks::Readers() {
    static std::vector<TextReader> readers;
    return readers;
}

bool ScriptHooks::Pointer(GameObject* target, PointerAction action, Vector2 dragDelta, std::string* why) {
    if (Driver()) return Driver()(target, action, dragDelta, why);
    // Plain objects: a message named after the action.
    if (!target->activeInHierarchy()) {
        *why = "object is inactive";
        return false;
    }
    // Indexed by the action's numeric value, so the order must match PointerAction. The drag
    // distance is not passed on here.
    static const char* const kMessages[] = {"OnClick", "OnPress", "OnRelease", "OnDrag"};
    target->SendMessage(kMessages[static_cast<int>(action)]);
    return true;
}

std::optional<std::string> ScriptHooks::ReadText(GameObject* target) {
    // Readers are asked in list order and the first to answer wins, even with an empty string.
    for (auto& reader : Readers())
        if (auto text = reader(target)) return text;
    return std::nullopt;
}

void ScriptHooks::Reset() {
    Driver() = nullptr;
    Readers().clear();
}

GameObject* ScriptHooks::FindByPath(const std::string& path, std::string* why) {
    auto slash = path.find('/');
    std::vector<GameObject*> matches;
    std::vector<GameObject*> activeMatches;
    for (GameObject* go : World::Get().objects()) {
        if (go->destroyed()) continue;
        GameObject* found = nullptr;
        // A plain name matches at any depth, but in "Menu/Play" Menu must be a root, and Play is
        // looked up from there.
        if (slash == std::string::npos) {
            if (go->name() == path) found = go;
        } else if (!go->transform()->parent() && go->name() == path.substr(0, slash)) {
            if (Transform* t = go->transform()->Find(std::string_view(path).substr(slash + 1)))
                found = t->gameObject();
        }
        if (!found) continue;
        matches.push_back(found);
        if (found->activeInHierarchy()) activeMatches.push_back(found);
    }
    // A single match is returned even when inactive. Among several, one active match settles it:
    // three named Play with one active gives that one, with two active the search fails and why
    // tells the count.
    if (matches.size() == 1) return matches[0];
    if (matches.empty()) {
        *why = "no object " + path;
        return nullptr;
    }
    if (activeMatches.size() == 1) return activeMatches[0];
    *why = std::to_string(matches.size()) + " objects named " + path;
    return nullptr;
}

}  // namespace engine
