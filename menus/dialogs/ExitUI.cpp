#include "menus/dialogs/ExitUI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/common/TransformExten.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/Platform.h"

void ExitUI::Awake() {
    m_euUIType = EuUIType::eu_exit_ui;
    m_euBackUI = EuUIType::eu_first_ui;
    engine::Transform* self = transform();
    trsTitle = self->Find("LabelTitle");
    trsBtnYes = self->Find("SpriteBtnYes");
    trsBtnNo = self->Find("SpriteBtnNo");
    trsBtnMoregame = self->Find("SpriteBtnMoregame");
    if (engine::Transform* t = trsBtnYes.Get()) InitBtnObject(t->gameObject(), UISign::EXIT_UI_BTN_YES, true);
    if (engine::Transform* t = trsBtnMoregame.Get())
        InitBtnObject(t->gameObject(), UISign::EXIT_UI_BTN_MOREGAME, true);
    if (engine::Transform* t = trsBtnNo.Get()) InitBtnObject(t->gameObject(), UISign::EXIT_UI_BTN_NO, true);
}

void ExitUI::OnEnable() {
    UILogic::OnEnable();
    Platform* platform = Platform::GetInstance();
    engine::Handle<ExitUI> self(this);
    m_oListenerPlatform = platform;
    m_iAdClosedListener = platform->RegisterFullScreenExitClosedListener([self] {
        if (ExitUI* exit = self.Get()) exit->SetNoAdPos();
    });
    platform->ShowFullScreenExitSmall();
    Invoke("DelayAdjustPos", 0.05f);
}

void ExitUI::OnDisable() {
    UILogic::OnDisable();
    // The platform it was registered with, if it is still there; none is made while closing.
    if (Platform* platform = m_oListenerPlatform.Get())
        platform->UnRegisterFullScreenExitClosedListener(m_iAdClosedListener);
    m_oListenerPlatform.Reset();
    m_iAdClosedListener = 0;
}

void ExitUI::Update() {
    if (InputAndroidEscape()) OnDealNo();
}

void ExitUI::SetAdPos(float fBtnY, float fTitleY) {
    for (const auto& btn : {trsBtnYes, trsBtnNo, trsBtnMoregame})
        if (engine::Transform* t = btn.Get()) TransformExten::SetLocalPosY(t, fBtnY);
    if (engine::Transform* t = trsTitle.Get()) TransformExten::SetLocalPosY(t, fTitleY);
}

void ExitUI::DelayAdjustPos() {
    if (Platform::GetInstance()->IsFullScreenSmallReady())
        SetExistPos();
    else
        SetNoAdPos();
}

void ExitUI::OnDealNo() {
    Platform* platform = Platform::GetInstance();
    if (platform->IsFullScreenSmallShowing()) {
        platform->HideFullScreenSmall();
        SetNoAdPos();
        return;
    }
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveExitUI();
}

void ExitUI::OnBtnClick(BaseButton* obj) {
    PlayAudio(EuAudioType::eu_click_btn);
    switch (obj->m_iSign) {
        case UISign::EXIT_UI_BTN_YES:
            // The same saving as when the application quits.
            Platform::GetInstance()->OnApplicationQuit();
            engine::Application::Quit();
            break;
        case UISign::EXIT_UI_BTN_MOREGAME:
            Platform::ShowMoreGames();
            break;
        case UISign::EXIT_UI_BTN_NO:
            Platform::GetInstance()->HideFullScreenSmall();
            if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveExitUI();
            break;
        default:
            break;
    }
}

void ExitUI::Register() {
    engine::TypeBuilder<ExitUI>("ExitUI").Base<UILogic>().Method("DelayAdjustPos", &ExitUI::DelayAdjustPos);
}
