/*
 * Runs the revive offer from its opening to a paid revival or a failed level. Enabling the screen
 * starts CountDown, which raises the price and then counts down while this screen is on top; a tap
 * on the button either pays and revives or opens the shop. Hiding the screen stops the routine
 * through OnDisable, so every way out has to hide it.
 */
#include "hud/endscreens/ReviveUI.h"

#include <string>

#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "menus/equip/ShopUI.h"

namespace {

constexpr int REVIVE_PRICE_STEP = 10;
constexpr int COUNTDOWN_SECONDS = 3;

}  // namespace

void ReviveUI::Awake() {
    m_euUIType = EuUIType::eu_revive_ui;
    m_euBackUI = EuUIType::eu_control_ui;
    engine::Transform* root = transform();
    _labRemainTime = DescendantComponent<engine::UILabel>(root, "LabelRemainTime");
    _labCostCount = DescendantComponent<engine::UILabel>(root, "LabelReviveCostCount");
    trsCircle = root->FindDeep("SpriteCircle");
    if (engine::Transform* t = root->FindDeep("SpriteBtnRevive"))
        InitBtnObject(t->gameObject(), UISign::REVIVE_UI_REVIVE, true);
}

void ReviveUI::OnEnable() {
    UILogic::OnEnable();
    if (ControlUI* hud = ControlUI::GetInstance()) hud->StopJoyOperate();
    // A second enable during a running offer must not start another countdown, which would also
    // raise the price again.
    if (m_bRunning) return;
    m_bRunning = true;
    m_oCountDown = StartCoroutine(CountDown());
}

// Hiding the offer ends its countdown; the price stays for the next offer.
void ReviveUI::OnDisable() {
    // The handle is already empty when the countdown ran out by itself.
    if (m_oCountDown.valid()) StopCoroutine(m_oCountDown);
    m_oCountDown = {};
    m_bRunning = false;
    UILogic::OnDisable();
}

// The price goes up as the offer opens, so the first one costs 10 and the second 20.
engine::Routine ReviveUI::CountDown() {
    m_iCostCount += REVIVE_PRICE_STEP;
    if (engine::UILabel* lab = _labCostCount.Get()) lab->SetText(std::to_string(m_iCostCount));
    for (int i = COUNTDOWN_SECONDS; i > 0; --i) {
        if (engine::UILabel* lab = _labRemainTime.Get()) lab->SetText(std::to_string(i));
        // p goes from 0 to 1 in one second for each digit and turns the ring once; the clamp makes
        // the turn end at exactly 360 degrees.
        float p = 0;
        while (p < 1) {
            // The shop on top holds the digit and the ring.
            UIMgr* mgr = UIMgr::GetInstance();
            if (!mgr || mgr->m_euTopUI == EuUIType::eu_revive_ui) {
                p += engine::Time::deltaTime();
                if (p > 1) p = 1;
                if (engine::Transform* ring = trsCircle.Get()) ring->SetLocalEulerAngles({0, 0, p * 360.0f});
            }
            co_await engine::NextFrame();
        }
    }
    // Cleared before hiding, so that OnDisable does not try to stop the routine that is still
    // executing these lines.
    m_bRunning = false;
    m_oCountDown = {};
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveReviveUI();
    EndLevelAsFailed();
}

void ReviveUI::EndLevelAsFailed() {
    // The level-end sequence: in survival it ends on the success screen. A hidden display could not
    // run its routine, and the level would play on with its clock out.
    ControlUI* hud = ControlUI::GetInstance();
    if (hud && hud->gameObject()->activeInHierarchy())
        hud->ShowReplay(0, true);
    else if (UIMgr* mgr = UIMgr::GetInstance())
        mgr->ActiveEndUI(true, 0);
}

void ReviveUI::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign != UISign::REVIVE_UI_REVIVE) return;
    PlayAudio(EuAudioType::eu_click_btn);
    GameDataMgr* data = GameDataMgr::GetInstance();
    UIMgr* mgr = UIMgr::GetInstance();
    // Too few gold bars leave the offer open and unpaid, and the countdown waits while the shop is
    // on top.
    if (data->GetGoldBar() < m_iCostCount) {
        if (mgr) mgr->ActiveShopUI();
        if (ShopUI* shop = ShopUI::GetInstance()) shop->SetShowWidgetUI(EuUIType::eu_revive_ui, false);
        return;
    }
    // CountDown does not read this flag; the routine itself ends when the screen is hidden in the
    // last step.
    m_bRunning = false;
    if (mgr) mgr->EndReviveOfferByRevive();
    data->SetGoldBar(data->GetGoldBar() - m_iCostCount);
    if (GameMgr* level = GameMgr::GetInstance()) level->Revive();
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->Revive();
    if (ControlUI* hud = ControlUI::GetInstance()) hud->Revive();
    if (mgr) mgr->InactiveReviveUI();
}

void ReviveUI::Register() {
    engine::TypeBuilder<ReviveUI>("ReviveUI").Base<UILogic>();
}
