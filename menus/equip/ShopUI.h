#pragma once
// The currency shop: a dollar page and a gold-bar page flipped by a quarter turn, the two currency
// labels, a back button to the screen that opened it and a rewarded-video button whose reward
// follows the page.
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"
#include "menus/MenuSlide.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class ShopUI : public UILogic {
  public:
    // The live shop; none before its first opening.
    static ShopUI* GetInstance() { return instance.Get(); }

    // Sets the screen to return to and shows the page without sound.
    void SetShowWidgetUI(EuUIType backUI, bool isShowDollarWidget);
    // Shows a page, flipping to it when another one is on show.
    void RefreshUI(bool bShowDollarWidget, bool isPlayAudio);
    // Slides the groups out, then runs the action.
    void ShiftUI(ActionDelegate act);

    void OnBtnClick(BaseButton* obj) override;
    void UpdateCurrencyShow(int currencyUnit) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    bool m_bShowDollarWidget = true;  // the page on show
    bool m_bExecuteDraw = false;      // a page flip is running (0.4 s)

    static void Register();

  private:
    static inline engine::Handle<ShopUI> instance;
    RESET_WITH_ENGINE(instance);
    static constexpr float FLIP_HALF_DURATION = 0.2f;  // seconds of each quarter turn

    void Close();
    void ReopenBackUI();
    engine::Routine DrawRoutine(bool bShowDollarWidget);
    engine::Routine SlideOutRoutine(ActionDelegate act);

    MenuSlide m_oSlide;
    engine::Handle<engine::GameObject> m_objDollarWidget;
    engine::Handle<engine::GameObject> m_objDiamondWidget;
    engine::Handle<engine::UILabel> _labCurrency;
    engine::Handle<engine::UILabel> _labDiamond;
    engine::Handle<engine::GameObject> _objLeftWidget;
    engine::Handle<engine::GameObject> _objRightWidget;
    engine::Handle<engine::GameObject> _objVideoAd;
    engine::Handle<engine::UISprite> _spriteVideoAd;
    engine::Handle<engine::UISprite> _spriteBG;
};
