#pragma once
// The statistics panel of the equipment screen: nine values of the player's character computed from
// the player's level and the screen's working loadout, and the explanation of the row tapped.
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class EquipUI;

class StatisticUI : public UILogic {
  public:
    enum class EuDisplayItem : int {
        eu_hp = 0,
        eu_melee_atk = 1,
        eu_ranged_atk = 2,
        eu_melee_crt = 3,
        eu_ranged_crt = 4,
        eu_melee_acc = 5,
        eu_ranged_acc = 6,
        eu_defence = 7,
        eu_dodge = 8,
        eu_default = 9,
    };
    static constexpr int ROW_COUNT = 9;

    // One row: its value label.
    struct StatDisplayItem {
        engine::Handle<engine::UILabel> _labData;
    };

    void UpdateData(EquipUI* oEquipUI);
    void SetSelectedFrame(int index);
    void OnBtnClick(BaseButton* obj) override;

    void Awake() override;
    void Start() override;

    static void Register();

  private:
    std::array<StatDisplayItem, ROW_COUNT> _arrDisplayItem;
    engine::Handle<engine::UILabel> _labDesc;
    engine::Handle<engine::UISprite> _spriteSelectedFrame;
};
