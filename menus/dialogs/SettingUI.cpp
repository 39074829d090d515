#include "menus/dialogs/SettingUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"

namespace {

// Reloads what the new volumes make audible and applies the music volume.
void AdjustAudio() {
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->AdjustBackGround();
}

}  // namespace

void SettingUI::Awake() {
    m_euUIType = EuUIType::eu_setting_ui;
    m_euBackUI = EuUIType::eu_first_ui;
    engine::GameObject* self = gameObject();
    _oNotificationToggle = ChildComponent<engine::UIToggle>(self, "NotificationCheckbox");
    _oMusicSlider = ChildComponent<engine::UISlider>(self, "SliderMusic");
    _oSoundSlider = ChildComponent<engine::UISlider>(self, "SliderSound");
    twnScale = self->GetComponent<engine::TweenScale>();
    InitBtnObject(Child(self, "SpriteClose"), UISign::SETTING_UI_CANCEL_BTN, true);
    InitBtnObject(Child(self, "SpriteCredits"), UISign::SETTING_UI_CREDITS_BTN, true);
}

// After the widgets below have set themselves up: the stored values first, then the handlers, so
// the initial values change nothing.
void SettingUI::Start() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    engine::Handle<SettingUI> self(this);
    if (engine::UISlider* slider = _oMusicSlider.Get()) {
        slider->SetValue(data->GetMusic());
        slider->onChange.Subscribe(this, [self](float) {
            if (SettingUI* s = self.Get()) s->OnMusicValueChange();
        });
    }
    if (engine::UISlider* slider = _oSoundSlider.Get()) {
        slider->SetValue(data->GetSound());
        slider->onChange.Subscribe(this, [self](float) {
            if (SettingUI* s = self.Get()) s->OnSoundValueChange();
        });
    }
    if (engine::UIToggle* toggle = _oNotificationToggle.Get()) {
        toggle->SetValue(data->IsNotification());
        toggle->onChange.Subscribe(this, [self](bool) {
            if (SettingUI* s = self.Get()) s->OnNotificationChange();
        });
    }
}

void SettingUI::OnEnable() {
    UILogic::OnEnable();
    if (engine::TweenScale* pop = twnScale.Get()) {
        pop->ResetToBeginning();
        pop->PlayForward();
    }
}

void SettingUI::Update() {
    if (InputAndroidEscape()) OnDealCancel();
}

void SettingUI::OnSoundValueChange() {
    if (engine::UISlider* slider = _oSoundSlider.Get()) GameDataMgr::GetInstance()->SetSound(slider->value());
    AdjustAudio();
}

void SettingUI::OnMusicValueChange() {
    if (engine::UISlider* slider = _oMusicSlider.Get()) GameDataMgr::GetInstance()->SetMusic(slider->value());
    AdjustAudio();
}

void SettingUI::OnNotificationChange() {
    PlayAudio(EuAudioType::eu_click_btn);
    if (engine::UIToggle* toggle = _oNotificationToggle.Get())
        GameDataMgr::GetInstance()->SetNotification(toggle->value() ? 1 : 0);
}

void SettingUI::OnDealCancel() {
    if (!GameDataMgr::GetInstance()->IsNotification()) Platform::CancelNotification();
    PlayAudio(EuAudioType::eu_back_btn);
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveSettingUI();
}

void SettingUI::OnBtnClick(BaseButton* obj) {
    switch (obj->m_iSign) {
        case UISign::SETTING_UI_CANCEL_BTN:
            OnDealCancel();
            break;
        case UISign::SETTING_UI_CREDITS_BTN:
            PlayAudio(EuAudioType::eu_click_btn);
            if (UIMgr* mgr = UIMgr::GetInstance()) mgr->ActiveCreditsUI();
            break;
        default:
            break;
    }
}

void SettingUI::Register() {
    engine::TypeBuilder<SettingUI>("SettingUI").Base<UILogic>();
}
