#pragma once
// The not-enough-currency box: a dollar or gold-bar icon and OK with an action (typically the shop)
// that stays set until the next opening.
#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/MessageBoxUI.h"

namespace engine {
class UISprite;
}  // namespace engine

class HintPanel : public ScaledMessageBoxUI<HintPanel> {
  public:
    void SetContent(EuUIType backType, bool isShowDollarWidget, ActionDelegate act);
    void OnBtnClick(BaseButton* obj) override;
    void OnDealBack();

    void Awake() override;

    static void Register();

  private:
    engine::Handle<engine::UISprite> _spriteIcon;
    ActionDelegate ActEvent;
};
