/*
 * Fills one row header with its unlock text and level sprites, and shows or hides the cover over
 * it. UpdateUI binds first, so it does not depend on Awake having run.
 */
#include "menus/skills/SkillBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/ChildLookup.h"
#include "menus/FirstUI.h"

void SkillBar::Awake() {
    Bind();
}

void SkillBar::Bind() {
    // A live label marks the row as bound, so later calls return at once; if the label was not
    // found, the next call looks all four widgets up again.
    if (_labUnlock.Get()) return;
    _spriteLevelOne = ChildComponent<engine::UISprite>(transform(), "SpriteLevelOne");
    _spriteLevelTen = ChildComponent<engine::UISprite>(transform(), "SpriteLevelTen");
    _labUnlock = ChildComponent<engine::UILabel>(transform(), "LabelUnlock");
    _spriteUnlockShell = ChildComponent<engine::UISprite>(transform(), "SpriteUnlockShell");
}

void SkillBar::UpdateUI(int level, bool isShow) {
    Bind();
    if (engine::UILabel* lab = _labUnlock.Get()) {
        lab->SetText("Need level " + std::to_string(level) + " to unlock");
        lab->SetEnabled(isShow);
    }
    if (engine::UISprite* shell = _spriteUnlockShell.Get()) shell->SetEnabled(isShow);
    FirstUI::SetLevel(level, _spriteLevelOne.Get(), _spriteLevelTen.Get());
}

void SkillBar::Register() {
    engine::TypeBuilder<SkillBar>("SkillBar");
}
