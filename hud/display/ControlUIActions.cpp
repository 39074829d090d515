// The display's action button, message line and alarm, as the level's triggers and fixtures use them.
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/EuAudioType.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"

void ControlUI::ActiveActionBtn(EuActionType actType, ActionDelegate actEvent) {
    m_euOfferedAction = actType;
    m_actAction = std::move(actEvent);
    if (engine::UISprite* icon = m_spriteOfAction.Get()) icon->SetSpriteName(GetActionSpriteName(actType));
    if (engine::GameObject* button = _objAction.Get()) button->SetActive(true);
}

void ControlUI::InactiveActionBtn() {
    m_actAction = nullptr;
    if (engine::GameObject* button = _objAction.Get()) button->SetActive(false);
    CancelInteractionImag();
}

void ControlUI::ShowOffers() {
    // An offer does not outlive the display's hiding; the one who made it offers again.
    InactiveActionBtn();
    // The second slot's offers go to the first button, so its own never shows.
    if (engine::GameObject* second = _objAction2.Get()) second->SetActive(false);
    // The marker over the nearest attackable NPC, as the player's last check left it.
    if (const PlayerMgr* player = Player())
        player->ShowNearestMarker();
    else
        UpdateTmpSelectedNPC(false, engine::Vector3::zero());
}

void ControlUI::ClickActionBtn() {
    if (!m_actAction) return;
    PlayAudio(EuAudioType::eu_click_btn);
    // The sneak lesson's guards come back to life for the kill the button runs.
    if (IsGuideStep(EuGudie::eu_sneak_kill_control_ui)) m_bActiveSneakGuide = false;
    // The action may offer a new one while it runs; that offer is withdrawn with the button below.
    ActionDelegate action = m_actAction;
    action();
    InactiveActionBtn();
    if (IsGuideStep(EuGudie::eu_sneak_kill_control_ui) || IsGuideStep(EuGudie::eu_dialogue_control_ui))
        EndGuide();
}

void ControlUI::ErrorMessageHint(const std::string& hint) {
    m_strErrorHint = hint;
    engine::Log::Info(hint);
    if (engine::UILabel* lab = _labMessagePrompt.Get()) {
        lab->SetText(hint);
        lab->gameObject()->SetActive(true);
    }
    StopCoroutine("HideErrorHint");
    StartCoroutine(HideErrorHint(), "HideErrorHint");
}

engine::Routine ControlUI::HideErrorHint() {
    co_await engine::WaitForSeconds(2);
    m_strErrorHint.clear();
    if (engine::UILabel* lab = _labMessagePrompt.Get()) lab->gameObject()->SetActive(false);
}

void ControlUI::TriggerMonitorAlarm(float t) {
    ActiveMonitorAlarm();
    StartCoroutine(CallPolice(t), "CallPolice");
}

engine::Routine ControlUI::CallPolice(float t) {
    co_await engine::WaitForSeconds(t);
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetTriggerMonitor(true);
}

bool ControlUI::IsAlarmShown() const {
    engine::GameObject* alarm = m_objMonitorAlarmWidget.Get();
    return alarm && alarm->activeSelf();
}
