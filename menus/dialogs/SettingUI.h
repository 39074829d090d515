#pragma once
// The settings dialog over the main menu: music and sound volumes, notifications, and the credits.
#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class TweenScale;
class UISlider;
class UIToggle;
}  // namespace engine

class SettingUI : public UILogic {
  public:
    void OnSoundValueChange();
    void OnMusicValueChange();
    void OnNotificationChange();
    // Closes the dialog.
    void OnDealCancel();

    void OnBtnClick(BaseButton* obj) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    static void Register();

  private:
    engine::Handle<engine::UIToggle> _oNotificationToggle;
    engine::Handle<engine::UISlider> _oMusicSlider;
    engine::Handle<engine::UISlider> _oSoundSlider;
    engine::Handle<engine::TweenScale> twnScale;  // the dialog's pop-in
};
