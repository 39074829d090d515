#pragma once
// One cell of the equipment grid: name, icon, price, stars, lock, owned count, equipped mark and buy
// button, drawn from a record, after a buy or upgrade, or as a copy of another cell.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

struct EquipItemUIData;

class EquipItemInfo : public engine::Component {
  public:
    void UpdateUIState(const EquipItemUIData& data);
    void UpdateUIState(int maxLevel, bool bBuy, int level, bool bMaxLevel,
                       const std::string& currencyUnitSpriteName, int currencyCount, int ownCount);
    void UpdateUIState(const EquipItemInfo& source);
    // Shows or hides the equipped mark.
    void SetEquippedMark(bool bActive);

    // Widget references set in the cell template.
    engine::Handle<engine::UIWidget> _parentWidget;  // the root widget, with the cell's collider
    std::vector<engine::Handle<engine::UISprite>> _arrStarSprite;
    engine::Handle<engine::UIWidget> _spriteEquipped;
    engine::Handle<engine::GameObject> _objBtnBuy;
    engine::Handle<engine::UILabel> _labBtnTitle;
    engine::Handle<engine::UILabel> _labName;
    engine::Handle<engine::UISprite> _spriteIcon;
    engine::Handle<engine::UILabel> _labCurrencyCount;
    engine::Handle<engine::UISprite> _spriteCurrencyUnit;
    engine::Handle<engine::UISprite> _spriteLock;
    engine::Handle<engine::UILabel> _labOwnCount;

    void Awake() override;

    static void Register();

  private:
    void SetStars(bool bShow, int level);
};
