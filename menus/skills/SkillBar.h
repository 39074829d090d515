#pragma once
// One row of the skills screen: the player level that unlocks its skills, covered while locked.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class SkillBar : public engine::Component {
  public:
    void UpdateUI(int level, bool isShow);

    // Finds the widgets by child name; the row may be filled before it wakes.
    void Bind();
    void Awake() override;

    engine::Handle<engine::UISprite> _spriteLevelOne;
    engine::Handle<engine::UISprite> _spriteLevelTen;
    engine::Handle<engine::UILabel> _labUnlock;
    engine::Handle<engine::UISprite> _spriteUnlockShell;

    static void Register();
};
