/*
 * Shows the credits as a dialog that pops in each time it is enabled. The close button and the
 * Android escape key both end in OnDealBack, which plays the back sound and has the screen manager
 * hide the dialog.
 */
#include "menus/dialogs/CreditsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenScale.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"

void CreditsUI::Awake() {
    m_euUIType = EuUIType::eu_credits_ui;
    m_euBackUI = EuUIType::eu_setting_ui;
    twnScale = gameObject()->GetComponent<engine::TweenScale>();
    if (engine::Transform* close = transform()->Find("SpriteClose"))
        InitBtnObject(close->gameObject(), UISign::CREDITS_UI_CREDITS_BTN, true);
}

void CreditsUI::OnEnable() {
    UILogic::OnEnable();
    if (engine::TweenScale* pop = twnScale.Get()) {
        // The tween is left at its end after an earlier showing, so it must be rewound to play
        // again.
        pop->ResetToBeginning();
        pop->PlayForward();
    }
}

void CreditsUI::Update() {
    if (InputAndroidEscape()) OnDealBack();
}

void CreditsUI::OnDealBack() {
    PlayAudio(EuAudioType::eu_back_btn);
    // Without a manager only the sound plays and the dialog stays open.
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveCreditsUI();
}

void CreditsUI::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign == UISign::CREDITS_UI_CREDITS_BTN) OnDealBack();
}

void CreditsUI::Register() {
    engine::TypeBuilder<CreditsUI>("CreditsUI").Base<UILogic>();
}
