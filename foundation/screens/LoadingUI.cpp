/*
 * Finds the progress label and bar among the panel's direct children, shows or hides them by a
 * shared static flag, and turns a fraction into text and a bar width. Awake publishes the panel
 * through a static handle, which IsShown and the probe read and OnDestroy clears. Awake has to run
 * before SetContent, which writes through the handles it filled.
 */
#include "foundation/screens/LoadingUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Probes.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"

void LoadingUI::Awake() {
    _instance = this;
    // The flag is read only here: a panel keeps the look it was made with.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        const std::string& name = go->name();
        if (name == "LabelProgress") {
            _labProgress = go->GetComponent<engine::UILabel>();
        } else if (name == "SpriteForeground") {
            _spriteProgressBar = go->GetComponent<engine::UISprite>();
        } else if (name != "LabelTitle" && name != "SpriteBg") {
            continue;
        }
        engine::UITools::SetActiveRecursively(go, g_bShowLoadingBar);
    }
}

bool LoadingUI::IsShown() {
    LoadingUI* panel = _instance.Get();
    return panel && !panel->gameObject()->destroyed() && panel->gameObject()->activeInHierarchy();
}

void LoadingUI::OnDestroy() {
    // Just the current holder clears the handle: if a newer panel has woken meanwhile, its
    // registration survives the old one's destruction.
    if (_instance.Get() == this) _instance.Reset();
}

void LoadingUI::SetContent(float percent) {
    if (!g_bShowLoadingBar) return;
    if (percent < 0.05f) percent = 0.05f;
    if (engine::UILabel* lab = _labProgress.Get())
        lab->SetText(std::to_string(static_cast<int>(percent * 100.0f)) + "%");
    // A percent of 0.5 gives 0.5 * 312 = 156 pixels. The cast drops the fraction, so the smallest
    // bar, at 0.05, is 15 pixels wide and not 15.6.
    if (engine::UISprite* bar = _spriteProgressBar.Get())
        bar->SetWidth(static_cast<int>(percent * static_cast<float>(PROGRESS_BAR_FULL_WIDTH)));
}

void LoadingUI::Register() {
    engine::TypeBuilder<LoadingUI>("LoadingUI");
    // For the script runner: whether a loading panel covers the screen.
    engine::Probes::Set("loading", [] { return std::string(IsShown() ? "shown" : "hidden"); });
}
