/*
 * Drives a conversation on screen: SetTask pauses the level and takes the first line from the
 * session manager, a touch takes the next, and OK ends it. The session manager calls back into
 * ShowOkBtn as the last line is taken, so the button appears together with that line. Awake must
 * run before SetTask, since it creates the session manager.
 */
#include "foundation/dialog/DialogUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "levels/GameMgr.h"

void DialogUI::Awake() {
    _instance = this;
    m_euUIType = EuUIType::eu_systemsession_ui;
    SetBackUI(EuUIType::eu_control_ui);
    // Walks a copy of the child list, so the loop does not depend on the live one while buttons
    // are set up.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        if (go->name() == "BtnTouch") {
            InitBtnObject(go, UISign::DIALOG_UI_TOUCH, false);
        } else if (go->name() == "BtnOK") {
            InitBtnObject(go, UISign::DIALOG_UI_OK, true);
            _objBtnOK = go;
        } else if (go->name() == "TaskHint") {
            m_labTaskHint = go->GetComponent<engine::UILabel>();
        }
    }
    m_oGameMgr = GameMgr::GetInstance();
    m_oSessionMgr = std::make_unique<SessionMgr>();
}

void DialogUI::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void DialogUI::SetTask(int taskId, ActionDelegate action) {
    if (GameMgr* mgr = m_oGameMgr.Get()) mgr->SetPauseState();
    engine::UILabel* label = m_labTaskHint.Get();
    ActiveUI(label ? label->gameObject() : nullptr, true);
    // Hidden before the first Say below, because a one-line conversation calls ShowOkBtn from
    // inside that call.
    ActiveUI(_objBtnOK.Get(), false);
    engine::Handle<DialogUI> self(this);
    m_oSessionMgr->BeginDialog(taskId, [self] {
        if (DialogUI* d = self.Get()) d->ShowOkBtn();
    });
    std::string line = m_oSessionMgr->Say();
    if (label) label->SetText(line);
    // Nothing left to say (a conversation the table lacks): OK at once, or the paused level stalls.
    if (m_oSessionMgr->IsCompleteSession()) ShowOkBtn();
    if (!action) engine::Log::Info("ACT IS NULL");
    m_SessionCompleteDelegate = std::move(action);
}

void DialogUI::ShowOkBtn() {
    ActiveUI(_objBtnOK.Get(), true);
}

// Resumes the level without running the completion action, which stays stored.
void DialogUI::HideTaskHint() {
    if (GameMgr* mgr = m_oGameMgr.Get()) mgr->SetRunResume();
    if (engine::UILabel* label = m_labTaskHint.Get()) {
        label->SetText("");
        InactiveUI(label->gameObject());
    }
}

void DialogUI::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign == UISign::DIALOG_UI_OK) {
        if (GameMgr* mgr = m_oGameMgr.Get()) mgr->SetRunResume();
        UIMgr* uiMgr = UIMgr::GetInstance();
        if (uiMgr) uiMgr->InactiveDialogUI();
        if (m_SessionCompleteDelegate) {
            // Moved out and cleared before the call, so an action that starts another conversation
            // through SetTask can store its own without losing it.
            ActionDelegate act = std::move(m_SessionCompleteDelegate);
            m_SessionCompleteDelegate = nullptr;
            act();
        }
        if (uiMgr) uiMgr->m_euTopUI = GetBackUI();
    } else if (obj->m_iSign == UISign::DIALOG_UI_TOUCH) {
        // Once the last line is out Say gives an empty text, and the label keeps what it shows.
        std::string line = m_oSessionMgr->Say();
        if (!line.empty())
            if (engine::UILabel* label = m_labTaskHint.Get()) label->SetText(line);
    }
}

void DialogUI::Register() {
    engine::TypeBuilder<DialogUI>("DialogUI").Base<UILogic>();
}
