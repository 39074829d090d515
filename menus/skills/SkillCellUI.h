#pragma once
// One skill cell of the skills screen: the skill's icon, its level pips and its background.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UISprite;
}  // namespace engine

class BaseButton;

class SkillCellUI : public engine::Component {
  public:
    void UpdateUI(const std::string& iconName, int level);
    void UpdateLevel(int level);
    // Sizes the icon by its sprite name; an unlisted name is logged and gets 0 x 0.
    void SetSkillIconDimensions(engine::UISprite* sprite);

    // Finds the widgets by child name; the cell may be filled before it wakes.
    void Bind();
    void Awake() override;

    std::vector<engine::Handle<engine::UISprite>> _arrLevelSprite;
    engine::Handle<engine::UISprite> _spriteSkskillIndentify;
    engine::Handle<engine::UISprite> _spriteSkillBg;
    engine::Handle<BaseButton> _oBaseButton;

    static void Register();

  private:
    bool m_bBound = false;
};
