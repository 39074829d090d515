/*
 * Connects the popup's start button to the steps that begin play. Awake finds the labels and the
 * button, skipping what the layout lacks, and OnBtnClick reacts to the start sign alone, handing
 * over to the display, the level and the screen manager in turn, each only if it has an instance.
 */
#include "hud/LevelInfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"

void LevelInfoUI::Awake() {
    m_euUIType = EuUIType::eu_level_info_ui;
    SetBackUI(EuUIType::eu_control_ui);
    engine::Transform* root = transform();
    if (engine::Transform* t = root->FindDeep("LabelDollar"))
        _labDollar = t->gameObject()->GetComponent<engine::UILabel>();
    if (engine::Transform* t = root->FindDeep("LabelExp"))
        _labExp = t->gameObject()->GetComponent<engine::UILabel>();
    if (engine::Transform* t = root->FindDeep("SpriteBtnStart")) {
        m_objStart = t->gameObject();
        // OnBtnClick recognises the button by this sign, so both places must use the same
        // constant.
        InitBtnObject(t->gameObject(), UISign::LEVEL_INFO_UI_START, true);
    }
}

void LevelInfoUI::Start() {
    m_bShowGuide = false;
}

void LevelInfoUI::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign != UISign::LEVEL_INFO_UI_START) return;
    PlayAudio(EuAudioType::eu_click_btn);
    if (m_bShowGuide) {
        m_bShowGuide = false;
        if (TutorialUI* overlay = TutorialUI::GetInstance()) overlay->EndClick();
        // Progress is saved before ActiveCurGuide below asks the display for its current step.
        GuideProgressMgr::GetInstance()->SaveCurGuide();
    }
    if (ControlUI* hud = ControlUI::GetInstance()) hud->ActiveCurGuide();
    if (GameMgr* level = GameMgr::GetInstance()) level->SetRunResume();
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveLevelInfoUI();
}

void LevelInfoUI::Register() {
    engine::TypeBuilder<LevelInfoUI>("LevelInfoUI").Base<UILogic>();
}
