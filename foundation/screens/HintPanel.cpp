/*
 * Shows a hint with a dollar or diamond icon, an OK button and a close button. Awake finds the
 * children by name and gives the buttons their signs; SetContent then supplies the icon, the
 * screen to go back to and the OK action. Both buttons close the panel through OnDealBack, but
 * only OK goes on to run the action.
 */
#include "foundation/screens/HintPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UISprite.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"

void HintPanel::Awake() {
    BindInstance();
    m_euUIType = EuUIType::eu_hint_ui;
    if (engine::Transform* t = transform()->Find("SpriteClose"))
        InitBtnObject(t->gameObject(), UISign::HINT_UI_CLOSE_BTN, true);
    if (engine::Transform* t = transform()->Find("SpriteOK"))
        InitBtnObject(t->gameObject(), UISign::HINT_UI_OK_BTN, true);
    if (engine::Transform* t = transform()->Find("SpriteIcon"))
        _spriteIcon = t->gameObject()->GetComponent<engine::UISprite>();
    BindTween();
}

void HintPanel::SetContent(EuUIType backType, bool isShowDollarWidget, ActionDelegate act) {
    m_euBackUI = backType;
    ActEvent = std::move(act);
    if (engine::UISprite* icon = _spriteIcon.Get()) {
        if (isShowDollarWidget) {
            icon->SetSpriteName("dollar2");
            icon->SetDimensions(130, 78);
        } else {
            icon->SetSpriteName("diamonds4");
            icon->SetDimensions(156, 68);
        }
    }
    PlayAudio(EuAudioType::eu_buy_wrong);
}

void HintPanel::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign == UISign::HINT_UI_OK_BTN) {
        OnDealBack();
        if (ActEvent) {
            // Runs from a copy, after the panel is closed, because the action may call SetContent
            // on this same panel; that would replace ActEvent while it is still executing.
            ActionDelegate act = ActEvent;
            act();
        }
    } else if (obj->m_iSign == UISign::HINT_UI_CLOSE_BTN) {
        OnDealBack();
    }
}

void HintPanel::OnDealBack() {
    PlayAudio(EuAudioType::eu_click_btn);
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveHintUI();
}

void HintPanel::Register() {
    engine::TypeBuilder<HintPanel>("HintPanel").Base<UILogic>();
}
