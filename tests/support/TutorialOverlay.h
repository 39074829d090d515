#pragma once
// The tutorial overlay as tests read it: whether a lesson holds it open, and the hint it shows.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ScriptHooks.h"
#include "engine/ui/UILabel.h"
#include "hud/TutorialUI.h"

namespace cellblock_test {

inline constexpr const char* kTutorialOverlay = "UIRoot/TutorialPanel(Clone)";

inline bool TutorialOverlayOpen() {
    TutorialUI* t = TutorialUI::GetInstance();
    return t && t->IsActiveTutorial();
}

// Empty while the overlay is closed or its hint hidden.
inline std::string TutorialHint() {
    if (!TutorialOverlayOpen()) return "";
    std::string why;
    engine::GameObject* go =
        engine::ScriptHooks::FindByPath(std::string(kTutorialOverlay) + "/LabelHint", &why);
    auto* label = go->GetComponent<engine::UILabel>();
    return label->enabled() ? label->text() : "";
}

}  // namespace cellblock_test
