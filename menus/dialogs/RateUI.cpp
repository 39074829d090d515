#include "menus/dialogs/RateUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"

void RateUI::Awake() {
    m_euUIType = EuUIType::eu_rate_ui;
    m_euBackUI = EuUIType::eu_success_ui;
    if (engine::Transform* t = transform()->Find("SpriteRate"))
        InitBtnObject(t->gameObject(), UISign::RATE_UI_RATE_BTN, true);
    if (engine::Transform* t = transform()->Find("SpriteClose"))
        InitBtnObject(t->gameObject(), UISign::RATE_UI_CANCEL_BTN, true);
    // Shown once: closing without rating counts too.
    GameDataMgr::GetInstance()->SaveActiveRate();
}

void RateUI::Update() {
    if (InputAndroidEscape()) OnDealBack();
}

void RateUI::OnDealBack() {
    PlayAudio(EuAudioType::eu_click_btn);
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveRateUI();
}

void RateUI::OnBtnClick(BaseButton* obj) {
    switch (obj->m_iSign) {
        case UISign::RATE_UI_RATE_BTN:
            Platform::Rating();
            OnDealBack();
            break;
        case UISign::RATE_UI_CANCEL_BTN:
            OnDealBack();
            break;
        default:
            break;
    }
}

void RateUI::Register() {
    engine::TypeBuilder<RateUI>("RateUI").Base<UILogic>();
}
