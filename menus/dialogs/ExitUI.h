#pragma once
// The quit dialog the back key opens on the main menu: quit, more games or stay, with room for the
// small exit advert between its title and its buttons when one is ready.
#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class Transform;
}

class Platform;

class ExitUI : public UILogic {
  public:
    // Local y of the three buttons and of the title only.
    void SetAdPos(float fBtnY, float fTitleY);
    void SetNoAdPos() { SetAdPos(-50, 50); }
    void SetExistPos() { SetAdPos(-180, 180); }
    void DelayAdjustPos();
    // The back key: hides a showing advert and keeps the dialog, else closes it.
    void OnDealNo();

    void OnBtnClick(BaseButton* obj) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Register();

  private:
    engine::Handle<engine::Transform> trsTitle;
    engine::Handle<engine::Transform> trsBtnYes;
    engine::Handle<engine::Transform> trsBtnNo;
    engine::Handle<engine::Transform> trsBtnMoregame;
    engine::Handle<Platform> m_oListenerPlatform;  // where the advert-closed listener is registered
    int m_iAdClosedListener = 0;                   // 0: none registered
};
