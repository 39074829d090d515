/*
 * Runs the screen shown after a failed level: it wires the buttons, records the failure and turns
 * one click into a change of scene. Awake gives each button a sign, and OnBtnClick maps that sign
 * to a target scene, plus the menu screen to open when the target is the menu scene.
 * TakeLeavingChoice lets only the first such click through, and the scene change follows after a
 * short delay through DelayEnterUIScene. The video ad button stands apart, as it plays an ad
 * without leaving. Start may point a guide at the upgrade button, which EndGuide closes when that
 * button is clicked.
 */
#include "hud/endscreens/FailedUI.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/TutorialUI.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "menus/rewards/EuUIOfVideoAd.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {

// Pairs the name of a child object with the sign its click reports to OnBtnClick.
struct FailedButton {
    const char* name;
    int sign;
};

// Holds just the buttons that leave the screen: Awake wires them and TakeLeavingChoice disables
// them from this same table. A new entry also needs a sign inside the range OnBtnClick accepts and
// a case in its switch.
constexpr FailedButton BUTTONS[] = {
    {"SpriteBtnShop", UISign::FAILED_UI_BTN_SHOP},
    {"SpriteBtnUpgrade", UISign::FAILED_UI_BTN_UPGRADE},
    {"SpriteBtnQuit", UISign::FAILED_UI_BTN_QUIT},
    {"SpriteBtnRestart", UISign::FAILED_UI_BTN_RESTART},
    {"ContainerReward", UISign::FAILED_UI_BTN_REWARD},
    {"ContainerSkill", UISign::FAILED_UI_BTN_SKILL},
    {"ContainerSurviveMode", UISign::FAILED_UI_BTN_SURVIVEMODE},
};

// Seconds between the accepted click and the scene change.
constexpr float LEAVE_DELAY = 0.5f;

}  // namespace

void FailedUI::Awake() {
    m_euUIType = EuUIType::eu_failed_ui;
    m_oGameData = GameDataMgr::GetInstance();
    engine::Transform* root = transform();
    for (const FailedButton& b : BUTTONS) {
        engine::Transform* t = root->FindDeep(b.name);
        // A layout without one of the buttons is accepted; the others are still wired.
        if (!t) continue;
        InitBtnObject(t->gameObject(), b.sign, true);
        // Kept for Start, which points the guide at this button.
        if (b.sign == UISign::FAILED_UI_BTN_UPGRADE) m_objUpgradeBtn = t->gameObject();
    }
    if (engine::Transform* t = root->FindDeep("SpriteVideoAd")) {
        Platform* platform = Platform::GetInstance();
        if (platform && platform->IsShowVideoBtn()) {
            InitBtnObject(t->gameObject(), UISign::VIDEO_AD_BTN, true);
            VideoAdRewardMgr::GetInstance()->ChangeVideoBtnState(t->gameObject(),
                                                                 EuUIOfVideoAd::eu_failed_ui);
        } else {
            // Where the platform does not show video buttons, the object is removed instead of
            // staying visible with no sign to report.
            engine::World::Get().Destroy(t->gameObject());
        }
    }
    PlayAudio(EuAudioType::eu_failed);
    // Failures are counted only while a normal level object exists, and under the id less one:
    // level 3 is saved as 2.
    if (NormalModeLevel* level = m_oGameData->m_oNormalModeLevel.get())
        m_oGameData->SaveLevelFailTimes(level->m_iLevelId - 1);
}

// Shows the upgrade guide if it is the current one for this screen. m_bShowGuide is set only once
// the button and the UIMgr are found, so EndGuide does not save progress for a guide that could
// not start.
void FailedUI::Start() {
    GuideProgressMgr* guides = GuideProgressMgr::GetInstance();
    if (guides->GetCurGuideInFailedUI() != GuideProgressMgr::EuFailedGuid::eu_upgrade) return;
    engine::GameObject* upgrade = m_objUpgradeBtn.Get();
    if (!upgrade) return;
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    m_bShowGuide = true;
    mgr->ActiveTutorialUI();
    if (TutorialUI* overlay = TutorialUI::GetInstance())
        overlay->GuideTriggerClick(upgrade->transform()->localPosition(), {upgrade});
}

// Among the clicks handled here only the upgrade button calls this, so leaving by another one does
// not save the guide's progress. Clearing the flag makes a second call do nothing.
void FailedUI::EndGuide() {
    if (!m_bShowGuide) return;
    if (TutorialUI* overlay = TutorialUI::GetInstance()) overlay->EndClick();
    GuideProgressMgr::GetInstance()->SaveFailedGuideProgress();
    m_bShowGuide = false;
}

// Returns true for the first caller alone. The flag turns away any later click, and disabling the
// buttons stops them from being clicked during the delay; without this a second choice could
// replace _euTargetScene before the change happens.
bool FailedUI::TakeLeavingChoice() {
    if (m_bLeaving) return false;
    m_bLeaving = true;
    for (const FailedButton& b : BUTTONS) {
        engine::Transform* t = transform()->FindDeep(b.name);
        if (BaseButton* button = t ? t->gameObject()->GetComponent<BaseButton>() : nullptr)
            button->SetIsCanClick(false);
    }
    return true;
}

void FailedUI::OnBtnClick(BaseButton* obj) {
    PlayAudio(EuAudioType::eu_click_btn);
    int sign = obj->m_iSign;
    // Handled before the leaving choice is taken, so the other buttons still work after the ad.
    if (sign == UISign::VIDEO_AD_BTN) {
        PlayVideoAd(EuUIOfVideoAd::eu_failed_ui);
        AdsManager::GetInstance()->ShowRewardBasedVideo(0);
        return;
    }
    // Relies on the seven signs being contiguous, from shop to survive mode. The test must precede
    // TakeLeavingChoice, or an unknown sign would lock the buttons with nowhere to go.
    if (sign < UISign::FAILED_UI_BTN_SHOP || sign > UISign::FAILED_UI_BTN_SURVIVEMODE) return;
    if (!TakeLeavingChoice()) return;
    GameDataMgr* data = GameDataMgr::GetInstance();
    switch (sign) {
        case UISign::FAILED_UI_BTN_SHOP:
            // Static, so the choice outlives this screen and is still there once the menu scene
            // has loaded.
            GameDataMgr::g_euInitShowUI = EuUIType::eu_equip_ui;
            _euTargetScene = EuScene::eu_ui;
            break;
        case UISign::FAILED_UI_BTN_QUIT:
            GameDataMgr::g_euInitShowUI = EuUIType::eu_first_ui;
            _euTargetScene = EuScene::eu_ui;
            break;
        case UISign::FAILED_UI_BTN_REWARD:
            GameDataMgr::g_euInitShowUI = EuUIType::eu_reward_ui;
            _euTargetScene = EuScene::eu_ui;
            break;
        case UISign::FAILED_UI_BTN_SKILL:
            GameDataMgr::g_euInitShowUI = EuUIType::eu_skill_ui;
            _euTargetScene = EuScene::eu_ui;
            break;
        case UISign::FAILED_UI_BTN_UPGRADE:
            EndGuide();
            GameDataMgr::g_euInitShowUI = EuUIType::eu_buyupgrade_ui;
            // The melee weapon takes precedence; bare hands mean none is selected, and the ranged
            // weapon is offered instead.
            GameDataMgr::g_iUpgradeShowWeaponId =
                data->m_euSelectedMeleeWeapon != EuWeaponType::eu_bare_handed
                    ? static_cast<int>(data->m_euSelectedMeleeWeapon)
                    : static_cast<int>(data->m_euSelectedRangedWeapon);
            _euTargetScene = EuScene::eu_ui;
            break;
        case UISign::FAILED_UI_BTN_RESTART:
            LoadedScene::g_euCurScene = EuScene::eu_default;
            // Runs before the level is asked for its scene, so the answer reflects the restarted
            // level.
            data->Restart();
            if (NormalModeLevel* level = data->m_oNormalModeLevel.get())
                _euTargetScene = level->GetSceneType();
            break;
        case UISign::FAILED_UI_BTN_SURVIVEMODE:
            PlayAudio(EuAudioType::eu_level_in);
            // The mode is switched and the survive data read before the level object is asked for
            // its scene.
            GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
            data->ReadSurviveModeData(0, 1);
            if (SurviveModeLevel* level = data->m_oSurviveModeLevel.get())
                _euTargetScene = level->GetSceneType();
            break;
        default:
            break;
    }
    // The method is found by its name, so this string must match the one given in Register. The
    // target travels in _euTargetScene, as the delayed call takes no arguments.
    Invoke("DelayEnterUIScene", LEAVE_DELAY);
}

void FailedUI::DelayEnterUIScene() {
    // eu_default stands for no target, and then no scene is entered.
    if (_euTargetScene != EuScene::eu_default) ShiftScene::EntryScene(_euTargetScene);
}

// Makes DelayEnterUIScene callable by name, which the delayed call in OnBtnClick depends on.
void FailedUI::Register() {
    engine::TypeBuilder<FailedUI>("FailedUI")
        .Base<UILogic>()
        .Method("DelayEnterUIScene", &FailedUI::DelayEnterUIScene);
}
