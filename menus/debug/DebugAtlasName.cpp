/*
 * On release of P, walks the transforms below this object depth first and logs one indented line
 * for each sprite or label it meets.
 */
#include "menus/debug/DebugAtlasName.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

// Atlases and fonts are named by the last part of their resource path.
std::string NameOf(const std::string& path) {
    // "UI/Atlas/Main" has its last slash at index 8, so the result is "Main"; a path without a
    // slash comes back whole.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void DebugAtlasName::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::P)) return;
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        engine::GameObject* obj = t->gameObject();
        // A sprite is tested first, so an object with both components logs its atlas alone. A
        // sprite without an atlas logs an empty name.
        if (engine::UISprite* sprite = obj->GetComponent<engine::UISprite>())
            engine::Log::Info("  " + (sprite->atlas() ? NameOf(sprite->atlas()->path()) : std::string()));
        else if (engine::UILabel* label = obj->GetComponent<engine::UILabel>())
            engine::Log::Info("  " + NameOf(label->font()));
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    };
    for (int i = 0; i < transform()->childCount(); ++i) walk(transform()->GetChild(i));
}

void DebugAtlasName::Register() {
    engine::TypeBuilder<DebugAtlasName>("DebugAtlasName");
}
