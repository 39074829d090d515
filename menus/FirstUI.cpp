/*
 * Runs the main menu: it finds its widgets by object name, slides its four groups in and out, and
 * turns button clicks into other screens or a survive-mode scene. Awake binds the handles that the
 * other methods use, and OnEnable resets the mode choice, refreshes the hint marks and starts the
 * slide-in. A click arrives in OnBtnClick, which for most screen changes passes a delegate to
 * ShiftUI, so the switch happens after the menu has slid out. The two mode cards share
 * m_bSelectedPlayMode: a tap on the unselected card selects it, and a tap on the selected one
 * enters the mode.
 */
#include "menus/FirstUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "levels/SurviveModeLevel.h"
#include "menus/equip/EquipUI.h"
#include "menus/equip/ShopUI.h"
#include "menus/rewards/AchievementProgress.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "menus/rewards/EuUIOfVideoAd.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {

// A missing mark is skipped, because its handle stays empty when BindGroup finds no such child.
void SetMarkShown(engine::UISprite* mark, bool show) {
    if (mark) mark->SetEnabled(show);
}

// Card places in the right group.
constexpr engine::Vector3 STORY_CARD_POS{62, -80, 0};
// Selecting survive mode moves its card 27.5 to the left while it grows from 0.775 to full size.
// The story card has one place and only scales.
constexpr engine::Vector3 SURVIVE_CARD_POS_STORY{266, -80.3f, 0};
constexpr engine::Vector3 SURVIVE_CARD_POS_SELECTED{238.5f, -80.3f, 0};
constexpr float UNSELECTED_CARD_SCALE = 0.775f;

}  // namespace

void FirstUI::SetLevel(int level, engine::UISprite* spriteOne, engine::UISprite* spriteTen) {
    if (!spriteOne || !spriteTen) return;
    // A single digit goes into spriteTen, not spriteOne: level 7 puts "7" in spriteTen, while
    // level 42 puts "2" in spriteOne and "4" in spriteTen.
    if (level < 10) {
        spriteOne->SetSpriteName("");
        spriteTen->SetSpriteName(std::to_string(level));
    } else {
        spriteOne->SetSpriteName(std::to_string(level % 10));
        spriteTen->SetSpriteName(std::to_string(level / 10));
    }
}

void FirstUI::Awake() {
    _instance = this;
    m_euUIType = EuUIType::eu_first_ui;
    // Fetched before anything else needs it; the rest of the class uses this pointer without a
    // null check.
    m_oGameData = GameDataMgr::GetInstance();
    engine::GameObject* self = gameObject();
    engine::GameObject* left = Child(self, "ContainerLeft");
    engine::GameObject* right = Child(self, "ContainerRight");
    engine::GameObject* top = Child(self, "ContainerTop");
    engine::GameObject* down = Child(self, "ContainerDown");
    m_oSlide.Add(left, {-560, 0, 0}, {-400, 0, 0});
    m_oSlide.Add(right, {320, 0, 0}, {0, 0, 0});
    m_oSlide.Add(top, {475, 0, 0}, {400, 0, 0});
    m_oSlide.Add(down, {0, -90, 0}, {0, 0, 0});
    // Must come before the lines below, since it fills the lock, score and hint handles they read.
    // A group that was not found is skipped.
    for (engine::GameObject* group : {left, right, top, down}) BindGroup(group);
    // The limit of 5 has to agree with the test in OnBtnClick, or the lock picture and the click
    // would disagree about whether survive mode is open.
    if (m_oGameData->GetUnlockLevelId() >= 5)
        if (engine::GameObject* lock = _objSurviveLockFlag.Get()) engine::Destroy(lock);
    if (engine::UILabel* score = _labSurviveModeHighScore.Get())
        score->SetText("High Score " + std::to_string(m_oGameData->GetSurviveModeHighScore()));
    if (engine::UILabel* hint = _labHint.Get()) InactiveUI(hint->gameObject());
}

// Looks at the direct children of a group only and matches them by exact object name. Renaming an
// object in the scene therefore leaves its handle empty and its button unset, without an error.
// The same names are tried for all four groups, so a widget may move from one group to another.
void FirstUI::BindGroup(engine::GameObject* group) {
    if (!group) return;
    for (engine::Transform* t : group->transform()->children()) {
        engine::GameObject* go = t->gameObject();
        const std::string& name = go->name();
        if (name == "ContainerBanknote") {
            InitBtnObject(go, UISign::FIST_UI_BTN_CURRENCY, true);
            _labCurrency = ChildComponent<engine::UILabel>(go, "Label");
        } else if (name == "ContainerDiamond") {
            InitBtnObject(go, UISign::FIST_UI_BTN_DIAMOND, true);
            _labDiamond = ChildComponent<engine::UILabel>(go, "Label");
        } else if (name == "ContainerSetting") {
            InitBtnObject(go, UISign::FIRST_UI_SETTING, true);
        } else if (name == "SpriteArmors") {
            m_objArmorBtn = go;
            InitBtnObject(go, UISign::FIRST_UI_ARMORS, true);
        } else if (name == "SpriteRewards") {
            m_objRewardBtn = go;
            InitBtnObject(go, UISign::FIRST_UI_REWARDS, true);
            m_spriteRewardClickHintFlag = ChildComponent<engine::UISprite>(go, "SpriteHintFlag");
        } else if (name == "SpriteSkills") {
            InitBtnObject(go, UISign::FIRST_UI_SKILL, true);
            m_spriteSkillClickHintFlag = ChildComponent<engine::UISprite>(go, "SpriteHintFlag");
        } else if (name == "TextureStoryMode") {
            _objPlayMode = go;
            InitBtnObject(go, UISign::FIRST_UI_STORY_MODE, false)->SetDownScale(0.95f);
        } else if (name == "TextureSurviveMode") {
            _objSurviveMode = go;
            InitBtnObject(go, UISign::FIRST_UI_SURVIVE_MODE, false)->SetDownScale(0.95f);
            _labSurviveModeHighScore = ChildComponent<engine::UILabel>(go, "LabelScore");
            _objSurviveLockFlag = Child(go, "NoUnlockFlag");
        } else if (name == "PlayModeSelect") {
            _objPlayModeSelected = go;
        } else if (name == "SurviveModeSelect") {
            _objSurviveModeSelected = go;
        } else if (name == "PlayerLevelWidget") {
            InitBtnObject(go, UISign::FIRST_UI_BTN_PLAYER_STATS, true);
            _spriteOne = ChildComponent<engine::UISprite>(go, "SpriteLevelOne");
            _spriteTen = ChildComponent<engine::UISprite>(go, "SpriteLevelTen");
        } else if (name == "SpriteMoreGame") {
            InitBtnObject(go, UISign::FIRST_UI_BTN_MOREGAME, true);
            m_spriteMoregameClickHintFlag = ChildComponent<engine::UISprite>(go, "SpriteHintFlag");
        } else if (name == "SpriteVideoAd") {
            // Where the platform shows no video button the object is removed and _objVideoAd stays
            // empty.
            if (Platform::GetInstance()->IsShowVideoBtn()) {
                _objVideoAd = go;
                InitBtnObject(go, UISign::VIDEO_AD_BTN, true);
                if (VideoAdRewardMgr* video = VideoAdRewardMgr::GetInstance())
                    video->ChangeVideoBtnState(go, EuUIOfVideoAd::eu_main_ui);
            } else {
                engine::Destroy(go);
            }
        } else if (name == "LabelHint") {
            _labHint = go->GetComponent<engine::UILabel>();
        }
    }
}

void FirstUI::OnEnable() {
    UILogic::OnEnable();
    // Story mode is preselected whenever the menu shows.
    m_bSelectedPlayMode = true;
    UpdateSelectedMode();
    SetMarkShown(m_spriteRewardClickHintFlag.Get(), IsShowRewardHintFlag());
    SetMarkShown(m_spriteSkillClickHintFlag.Get(), m_oGameData->IsExistCanUpgradeSkillItem());
    UpdateMoregameHintFlag();
    StartCoroutine(SlideInRoutine());
}

void FirstUI::Update() {
    if (InputAndroidEscape())
        if (UIMgr* mgr = UIMgr::GetInstance()) mgr->ActiveExitUI();
}

void FirstUI::OnDestroy() {
    // Clears the shared instance only if it is still this one, so a menu that has registered
    // itself since then is not lost.
    if (_instance.Get() == this) _instance.Reset();
}

engine::Routine FirstUI::SlideInRoutine() {
    m_oSlide.SlideIn();
    // The tutorial is closed only after the slide-in time has passed, and this happens again each
    // time the menu is enabled.
    co_await engine::WaitForSeconds(MenuSlide::twnDuration);
    CloseTutorial();
}

void FirstUI::CloseTutorial() {
    m_oGameData->SetFinishTutorialFlag();
    GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
    guide->SaveSkillGuide();
    // The guide is set to its end before it is saved; the other way round the old step would be
    // written.
    guide->SetCurGuide(GuideProgressMgr::EuGudie::eu_end);
    guide->SaveCurGuide();
}

void FirstUI::ShiftUI(ActionDelegate act) {
    // The delegate is moved into the coroutine, which owns it during the wait. It runs after the
    // caller has returned, so it must capture by value and not by reference to locals.
    StartCoroutine(SlideOutRoutine(std::move(act)));
}

engine::Routine FirstUI::SlideOutRoutine(ActionDelegate act) {
    m_oSlide.SlideOut();
    co_await engine::WaitForSeconds(MenuSlide::twnDuration);
    // An empty delegate is allowed; the menu then just slides out.
    if (act) act();
}

void FirstUI::UpdateSelectedMode() {
    StartCoroutine(SelectedModeRoutine());
}

engine::Routine FirstUI::SelectedModeRoutine() {
    // Copied before the wait, so a tap during the animation does not change what this run finishes
    // with. That tap starts a run of its own, which sets both marks again at its end.
    const bool story = m_bSelectedPlayMode;
    engine::GameObject* storyMark = _objPlayModeSelected.Get();
    engine::GameObject* surviveMark = _objSurviveModeSelected.Get();
    // Both selection marks are parked at x 800, away from the cards, while the cards move and
    // scale.
    if (surviveMark) surviveMark->transform()->SetLocalPosition({800, -80.3f, 0});
    if (storyMark) storyMark->transform()->SetLocalPosition({800, -108.5f, 0});
    if (engine::GameObject* card = _objPlayMode.Get()) {
        const float s = story ? 1 : UNSELECTED_CARD_SCALE;
        engine::TweenScale::Begin(card, MODE_CARD_DURATION, {s, s, s});
        engine::TweenPosition::Begin(card, MODE_CARD_DURATION, STORY_CARD_POS);
    }
    if (engine::GameObject* card = _objSurviveMode.Get()) {
        const float s = story ? UNSELECTED_CARD_SCALE : 1;
        engine::TweenScale::Begin(card, MODE_CARD_DURATION, {s, s, s});
        engine::TweenPosition::Begin(card, MODE_CARD_DURATION,
                                     story ? SURVIVE_CARD_POS_STORY : SURVIVE_CARD_POS_SELECTED);
    }
    co_await engine::WaitForSeconds(MODE_CARD_DURATION);
    // The handles are read again because the objects may have been destroyed during the wait,
    // which would leave the earlier pointers dangling.
    storyMark = _objPlayModeSelected.Get();
    surviveMark = _objSurviveModeSelected.Get();
    if (story) {
        if (storyMark) storyMark->transform()->SetLocalPosition(STORY_CARD_POS);
        if (surviveMark) surviveMark->transform()->SetLocalPosition({800, -80.3f, 0});
    } else {
        if (surviveMark) surviveMark->transform()->SetLocalPosition(SURVIVE_CARD_POS_SELECTED);
        if (storyMark) storyMark->transform()->SetLocalPosition({800, -114, 0});
    }
}

void FirstUI::UpdateMoregameHintFlag() {
    SetMarkShown(m_spriteMoregameClickHintFlag.Get(), m_oGameData->IsShowMoreGameHint());
}

bool FirstUI::IsShowRewardHintFlag() {
    // Without network access the sign-in check is left out, and the mark depends on the raffle,
    // achievements and daily tasks alone. The first source with something to offer decides.
    if (Platform::IsNetworkAccess()) {
        m_oGameData->InitDailyBonus();
        if (m_oGameData->m_iTodaySignFlag != 1) return true;
    }
    if (m_oGameData->GetUseDollarFreeRaffleTimes() > 0) return true;
    if (m_oGameData->m_oAchievementProgress && m_oGameData->m_oAchievementProgress->IsCouldCaim())
        return true;
    // A store that does not exist counts as having nothing to claim.
    return m_oGameData->m_oDailyTaskMgr && m_oGameData->m_oDailyTaskMgr->IsCouldCaim();
}

void FirstUI::ActiveHint(const std::string& strHint) {
    // Drops the pending hide of an earlier hint. Otherwise a second hint shown 1 s after the first
    // would vanish after 0.5 s instead of staying its full 1.5 s.
    CancelInvoke("InactiveHint");
    engine::UILabel* hint = _labHint.Get();
    if (!hint) return;
    hint->SetText(strHint);
    ActiveUI(hint->gameObject(), true);
    Invoke("InactiveHint", 1.5f);
}

void FirstUI::InactiveHint() {
    if (engine::UILabel* hint = _labHint.Get()) InactiveUI(hint->gameObject());
}

void FirstUI::OnBtnClick(BaseButton* obj) {
    PlayAudio(EuAudioType::eu_click_btn);
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    switch (obj->m_iSign) {
        case UISign::FIST_UI_BTN_CURRENCY:
        case UISign::FIST_UI_BTN_DIAMOND: {
            // Worked out now and captured as a plain bool, so the delayed delegate does not need
            // the button object.
            const bool dollars = obj->m_iSign == UISign::FIST_UI_BTN_CURRENCY;
            mgr->InactiveDisplayRolerPanel();
            ShiftUI([mgr, dollars] {
                mgr->InactiveFirstUI();
                mgr->ActiveShopUI();
                // Looked up only after ActiveShopUI, and checked, because the shop may still have
                // no instance.
                if (ShopUI* shop = ShopUI::GetInstance())
                    shop->SetShowWidgetUI(EuUIType::eu_first_ui, dollars);
            });
            break;
        }
        case UISign::FIRST_UI_SETTING:
            // The settings open without sliding the menu out.
            mgr->ActiveSettingUI();
            break;
        case UISign::FIRST_UI_ARMORS:
            ShiftUI([mgr] {
                mgr->InactiveFirstUI();
                mgr->ActiveEquipUI();
            });
            break;
        case UISign::FIRST_UI_REWARDS:
            mgr->InactiveDisplayRolerPanel();
            ShiftUI([mgr] {
                mgr->InactiveFirstUI();
                mgr->ActiveRewardUI();
            });
            break;
        case UISign::FIRST_UI_SKILL:
            mgr->InactiveDisplayRolerPanel();
            ShiftUI([mgr] {
                mgr->InactiveFirstUI();
                mgr->ActiveSkillUI();
            });
            break;
        case UISign::FIRST_UI_STORY_MODE:
            // The first tap only selects the card and breaks off here; the delegate below is
            // reached when story mode was already selected.
            if (!m_bSelectedPlayMode) {
                m_bSelectedPlayMode = true;
                PlayAudio(EuAudioType::eu_page);
                UpdateSelectedMode();
                break;
            }
            ShiftUI([mgr] {
                // The level mode is set before the level selection opens, so that screen finds the
                // right mode.
                GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
                mgr->InactiveDisplayRolerPanel();
                mgr->InactiveFirstUI();
                mgr->ActiveSelectLevelUI();
            });
            break;
        case UISign::FIRST_UI_SURVIVE_MODE:
            if (m_bSelectedPlayMode) {
                m_bSelectedPlayMode = false;
                PlayAudio(EuAudioType::eu_page);
                UpdateSelectedMode();
                break;
            }
            // Tested only on the second tap: a locked survive card can still be selected, but
            // entering it with an unlocked level id of 4 just shows the hint.
            if (m_oGameData->GetUnlockLevelId() < 5) {
                ActiveHint("Complete mission 5 to unlock.");
                break;
            }
            PlayAudio(EuAudioType::eu_level_in);
            // The mode and the survive data are set up before the scene type is read from the
            // survive level and the scene is entered. This path changes the scene directly,
            // without a slide-out.
            GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
            m_oGameData->ReadSurviveModeData(0, 1);
            ShiftScene::EntryScene(m_oGameData->m_oSurviveModeLevel->GetSceneType());
            break;
        case UISign::FIRST_UI_BTN_PLAYER_STATS:
            ShiftUI([mgr] {
                mgr->InactiveFirstUI();
                mgr->ActiveEquipUI();
                // The stats tab is chosen after ActiveEquipUI, once the equipment screen has been
                // asked to open.
                if (EquipUI* equip = EquipUI::GetInstance())
                    equip->RefreshDisplayItem(EuTabType::eu_stats, false, false);
            });
            break;
        case UISign::FIRST_UI_BTN_MOREGAME:
            // The visit is saved before the mark is refreshed, so the refresh reads the state
            // after the save.
            if (m_oGameData->IsShowMoreGameHint()) m_oGameData->SaveEnterMoreGame();
            UpdateMoregameHintFlag();
            Platform::ShowMoreGames();
            break;
        case UISign::VIDEO_AD_BTN:
            PlayVideoAd(EuUIOfVideoAd::eu_main_ui);
            AdsManager::GetInstance()->ShowRewardBasedVideo(0);
            break;
        default:
            break;
    }
}

void FirstUI::UpdateCurrencyShow(int /*currencyUnit*/) {
    // The argument is ignored: each call refreshes both currencies and the player level, whichever
    // of them changed.
    if (engine::UILabel* lab = _labCurrency.Get()) lab->SetText(std::to_string(m_oGameData->GetDollar()));
    if (engine::UILabel* lab = _labDiamond.Get()) lab->SetText(std::to_string(m_oGameData->GetGoldBar()));
    SetLevel(m_oGameData->GetPlayerLevel(), _spriteOne.Get(), _spriteTen.Get());
}

void FirstUI::Register() {
    // The registered name must match the string that ActiveHint gives to Invoke and CancelInvoke,
    // so rename them together.
    engine::TypeBuilder<FirstUI>("FirstUI").Base<UILogic>().Method("InactiveHint", &FirstUI::InactiveHint);
}
