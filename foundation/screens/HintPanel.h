#pragma once
// The not-enough-currency box: a dollar or gold-bar icon and OK with an action (typically the shop)
// that stays set until the next opening.
#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class UISprite;
class TweenScale;
}  // namespace engine

class HintPanel : public UILogic {
  public:
    static HintPanel* GetInstance() { return _instance.Get(); }

    void SetContent(EuUIType backType, bool isShowDollarWidget, ActionDelegate act);
    void OnBtnClick(BaseButton* obj) override;
    void OnDealBack();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();

  private:
    static inline engine::Handle<HintPanel> _instance;
    engine::Handle<engine::UISprite> _spriteIcon;
    engine::Handle<engine::TweenScale> twnScale;
    ActionDelegate ActEvent;
};
