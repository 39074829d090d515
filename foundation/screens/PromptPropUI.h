#pragma once
// The item explanation box: what a currency, experience, honor or an equipment item is, with its icon.
#include <string>

#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class UILabel;
class UISprite;
class TweenScale;
}  // namespace engine

class PromptPropUI : public UILogic {
  public:
    static PromptPropUI* GetInstance() { return _instance.Get(); }

    // Reward types 1 to 5 are the currencies, experience and honor; any other value is an equipment id.
    void SetContent(EuUIType backUI, int rewardType, engine::UISprite* spriteIcon);
    void OnBtnClick(BaseButton* obj) override;
    void OnDealBack();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();

  private:
    static inline engine::Handle<PromptPropUI> _instance;
    engine::Handle<engine::UILabel> _labContent;
    engine::Handle<engine::UISprite> _spriteIcon;
    engine::Handle<engine::UILabel> _labTitle;
    engine::Handle<engine::TweenScale> twnScale;
};
