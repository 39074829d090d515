#pragma once
// The item explanation box: what a currency, experience, honor or an equipment item is, with its icon.
#include <string>

#include "engine/core/Handle.h"
#include "foundation/screens/MessageBoxUI.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PromptPropUI : public ScaledMessageBoxUI<PromptPropUI> {
  public:
    // Reward types 1 to 5 are the currencies, experience and honor; any other value is an equipment id.
    void SetContent(EuUIType backUI, int rewardType, engine::UISprite* spriteIcon);
    void OnBtnClick(BaseButton* obj) override;
    void OnDealBack();

    void Awake() override;

    static void Register();

  private:
    engine::Handle<engine::UILabel> _labContent;
    engine::Handle<engine::UISprite> _spriteIcon;
    engine::Handle<engine::UILabel> _labTitle;
};
