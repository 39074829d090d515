/*
 * Opens the first menu screen according to GameDataMgr::g_euInitShowUI. The loading route is
 * spread over time: Start shows the panel and schedules two calls, Update feeds the panel from the
 * countdown, and DelayActiveFirstUI replaces it with the sign-in or first screen. The upgrade
 * route opens the equipment screen and leaves the popup to a coroutine. Other values open their
 * screen directly, and menu music starts once the route's screen is chosen.
 */
#include "foundation/flow/StartGame.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/MenuScreenOpen.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/equip/BuyUpgradeUI.h"
#include "menus/equip/EquipUI.h"
#include "menus/rewards/RewardUI.h"

void StartGame::Awake() {
    AdsManager::GetInstance()->HidePlayBanners();
}

void StartGame::Start() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    // Read now and kept, because HideFakeloading may save the flag before DelayActiveFirstUI needs
    // to know whether this was the first entry.
    m_bFirstEnterGame = data->IsFirstShowLoading();
    UIMgr* mgr = UIMgr::GetInstance();
    EuUIType initUI = GameDataMgr::g_euInitShowUI;
    if (mgr) {
        switch (initUI) {
            case EuUIType::eu_buyupgrade_ui:
                mgr->ActiveDisplayRolerPanel();
                mgr->ActiveEquipUI();
                // The popup comes from a coroutine because it has to wait a frame after the
                // equipment screen is activated.
                StartCoroutine(ActiveUpgradeUI());
                break;
            case EuUIType::eu_loading_ui: {
                m_oLoadingUI = mgr->ActiveLoadingUI();
                float timeLeft = static_cast<float>(Platform::GetTimeLeft());
                // Keeps the panel up for at least 5 s and at most FAKE_LOAD_TIME: a reported 2 s
                // becomes 5. The same value drives both the countdown in Update and the delayed
                // call, so the two end together.
                m_fRemainTime = engine::Mathf::Clamp(timeLeft, 5.0f, FAKE_LOAD_TIME);
                Invoke("DelayActiveFirstUI", m_fRemainTime);
                Invoke("HideFakeloading", 0.1f);
                break;
            }
            default:
                OpenMenuScreen(*mgr, initUI);
                // At start-up the reward screen opens on its daily-task tab.
                if (initUI == EuUIType::eu_reward_ui)
                    if (RewardUI* reward = RewardUI::GetInstance())
                        reward->ShiftTab(RewardUI::EuTabType::eu_dailytask, false, true);
                break;
        }
    }
    // The loading route is left out here because DelayActiveFirstUI starts the music when the
    // panel goes away.
    if (initUI != EuUIType::eu_loading_ui) PlayMenuMusic();
}

void StartGame::Update() {
    m_fRemainTime -= engine::Time::deltaTime();
    // Once the countdown is below zero the panel is no longer touched. On the other routes
    // m_oLoadingUI is never set by Start, so nothing is updated.
    if (m_fRemainTime >= 0)
        if (LoadingUI* loading = m_oLoadingUI.Get()) loading->SetContent(1.0f - m_fRemainTime);
}

void StartGame::HideFakeloading() {
    Platform::HideFakeLoading();
    GameDataMgr* data = GameDataMgr::GetInstance();
    // Asks the store again instead of using m_bFirstEnterGame; the flag is saved in the same step
    // as the guide event is sent.
    if (data->IsFirstShowLoading()) {
        data->SaveFirstShowLoading();
        Platform::FlurryGuide("fist_show_loading");
    }
}

// Ends the loading route. The data set-up comes first, so the sign-in check below sees the state
// it leaves behind.
void StartGame::DelayActiveFirstUI() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    data->InitDataNeedServiveTime();
    data->InitDailyBonus();
    UIMgr* mgr = UIMgr::GetInstance();
    if (mgr) {
        mgr->InactiveLoadingUI();
        // The sign-in tab needs all three: not the first entry, a network and an unfinished
        // sign-in. On a first entry the test stops at once and the network is not even checked;
        // the first screen opens instead.
        if (!m_bFirstEnterGame && Platform::CheckNetworkAccess() && !data->IsSignComplete()) {
            mgr->m_euTopUI = EuUIType::eu_reward_ui;
            mgr->ActiveRewardUI();
            if (RewardUI* reward = RewardUI::GetInstance())
                reward->ShiftTab(RewardUI::EuTabType::eu_signin, false, true);
        } else {
            mgr->m_euTopUI = EuUIType::eu_first_ui;
            ActiveFirstUIWithDisplay();
        }
    }
    PlayMenuMusic();
    if (!Platform::IsFirstStartupGame) Platform::GetInstance()->ShowFullScreenSmall();
}

void StartGame::ActiveFirstUIWithDisplay() {
    if (UIMgr* mgr = UIMgr::GetInstance()) {
        mgr->ActiveDisplayRolerPanel();
        mgr->ActiveFirstUI();
    }
}

// Opens the upgrade popup for the weapon in g_iUpgradeShowWeaponId. A missing table and an unknown
// weapon both give index -1, and the routine ends with just the equipment screen open.
engine::Routine StartGame::ActiveUpgradeUI() {
    const QDX_DATA_TABLE::EquipInfoTable* table = GameDataMgr::GetInstance()->m_oEquipInfoDataTable.get();
    int index = table ? table->FindEquipmentIndex(GameDataMgr::g_iUpgradeShowWeaponId) : -1;
    if (index == -1) co_return;
    co_await engine::NextFrame();
    // Fetched after the wait, not carried across it, since the manager may be gone by the next
    // frame.
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) co_return;
    mgr->ActiveBuyUpgradeUI();
    EquipUI* equip = EquipUI::GetInstance();
    // Without an equipment screen the popup still opens, with the index and a null item.
    if (BuyUpgradeUI* popup = BuyUpgradeUI::GetInstance())
        popup->InitUI(index, equip ? equip->GetEquipItemInfo(index) : nullptr);
}

void StartGame::PlayMenuMusic() {
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Play(EuAudioType::eu_ui_background);
}

// The two Invoke calls in Start look methods up by these strings, so renaming one means changing
// both places.
void StartGame::Register() {
    engine::TypeBuilder<StartGame>("StartGame")
        .Method("DelayActiveFirstUI", &StartGame::DelayActiveFirstUI)
        .Method("HideFakeloading", &StartGame::HideFakeloading)
        .Routine("ActiveUpgradeUI", &StartGame::ActiveUpgradeUI);
}
