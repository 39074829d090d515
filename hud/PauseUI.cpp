/*
 * Runs the pause screen: two volume sliders and the resume, restart and quit buttons. Awake finds
 * the controls and gives each button a sign, Start loads the stored volumes and subscribes to
 * changes, and OnEnable decides on each showing whether the level may be left. OnBtnClick then
 * branches on the sign. Volumes and level objects belong to GameDataMgr, while restart and quit
 * both leave through ShiftScene once the shared state for the next scene is set.
 */
#include "hud/PauseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"

namespace {

// The last step of the first tutorial levels during which leaving is not offered.
constexpr int LAST_GUIDE_WITHOUT_LEAVING = 14;

}  // namespace

void PauseUI::Awake() {
    m_euUIType = EuUIType::eu_pause_ui;
    m_euBackUI = EuUIType::eu_control_ui;
    engine::Transform* root = transform();
    _oMusicSlider = DescendantComponent<engine::UISlider>(root, "SliderMusic");
    _oSoundSlider = DescendantComponent<engine::UISlider>(root, "SliderSound");
    if (engine::GameObject* quit = Descendant(root, "SpriteBtnQuit")) {
        _spriteQuit = quit->GetComponent<engine::UISprite>();
        // Both buttons have a child called Label, so the search starts at the button and not at
        // the root.
        _labQuit = DescendantComponent<engine::UILabel>(quit->transform(), "Label");
        m_oQuitBtn = InitBtnObject(quit, UISign::PAUSE_UI_BTN_QUIT, true);
    }
    if (engine::GameObject* restart = Descendant(root, "SpriteBtnRestart")) {
        _spriteRestart = restart->GetComponent<engine::UISprite>();
        _labRestart = DescendantComponent<engine::UILabel>(restart->transform(), "Label");
        m_oRestartBtn = InitBtnObject(restart, UISign::PAUSE_UI_BTN_RESTART, true);
    }
    InitBtnObject(Descendant(root, "SpriteBtnResume"), UISign::PAUSE_UI_BTN_RESUME, true);
}

// The stored volumes first, then the handlers, so that setting them writes nothing.
void PauseUI::Start() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    engine::Handle<PauseUI> self(this);
    if (engine::UISlider* slider = _oMusicSlider.Get()) {
        slider->SetValue(data->GetMusic());
        // The handler holds a handle instead of this, so a change that comes after the screen is
        // destroyed does nothing.
        slider->onChange.Subscribe(this, [self](float) {
            if (PauseUI* s = self.Get()) s->OnMusicValueChange();
        });
    }
    if (engine::UISlider* slider = _oSoundSlider.Get()) {
        slider->SetValue(data->GetSound());
        slider->onChange.Subscribe(this, [self](float) {
            if (PauseUI* s = self.Get()) s->OnSoundValueChange();
        });
    }
}

void PauseUI::OnEnable() {
    UILogic::OnEnable();
    // Made clickable again on every showing, not only unclickable during the first levels.
    bool canLeave =
        static_cast<int>(GuideProgressMgr::GetInstance()->GetCurGuide()) > LAST_GUIDE_WITHOUT_LEAVING;
    // Step 14 still blocks restart and quit, and step 15 frees them. Resume is not touched, so the
    // player can get back to the level during the lessons.
    if (BaseButton* b = m_oRestartBtn.Get()) b->SetIsCanClick(canLeave);
    if (BaseButton* b = m_oQuitBtn.Get()) b->SetIsCanClick(canLeave);
    AdsManager* ads = AdsManager::GetInstance();
    // The banners come up with each showing; the resume branch of OnBtnClick hides them again.
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomRight();
    ads->ShowBannerTop();
}

void PauseUI::OnMusicValueChange() {
    // The value is stored before AdjustBackGround is called, so the audio adjusts with the new
    // volume already in place.
    if (engine::UISlider* slider = _oMusicSlider.Get()) GameDataMgr::GetInstance()->SetMusic(slider->value());
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->AdjustBackGround();
}

void PauseUI::OnSoundValueChange() {
    if (engine::UISlider* slider = _oSoundSlider.Get()) GameDataMgr::GetInstance()->SetSound(slider->value());
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->AdjustBackGround();
}

void PauseUI::OnBtnClick(BaseButton* obj) {
    PlayAudio(EuAudioType::eu_click_btn);
    switch (obj->m_iSign) {
        case UISign::PAUSE_UI_BTN_RESUME: {
            if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactivePauseUI();
            // The panel above the display is marked dirty after the pause screen closes, so that
            // it is refreshed for the return to play.
            if (ControlUI* hud = ControlUI::GetInstance())
                if (auto* panel = hud->gameObject()->GetComponentInParent<engine::UIPanel>())
                    panel->SetDirty();
            AdsManager::GetInstance()->HidePlayBanners();
            break;
        }
        case UISign::PAUSE_UI_BTN_RESTART:
            Restart();
            break;
        case UISign::PAUSE_UI_BTN_QUIT:
            Quit();
            break;
        default:
            break;
    }
}

void PauseUI::Restart() {
    // Read before the global is set to eu_default, because survive mode re-enters this scene.
    // Normal mode uses it only when there is no level object to give a scene type.
    EuScene remembered = LoadedScene::g_euCurScene;
    LoadedScene::g_euCurScene = EuScene::eu_default;
    GameDataMgr* data = GameDataMgr::GetInstance();
    EuScene target = remembered;
    if (GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level) {
        if (SurviveModeLevel* level = data->m_oSurviveModeLevel.get()) level->ResetData();
    } else {
        // The restart comes before the level pointer is read, so the scene type is taken from the
        // level object as it stands afterwards.
        data->Restart();
        if (NormalModeLevel* level = data->m_oNormalModeLevel.get()) target = level->GetSceneType();
    }
    ShiftScene::EntryScene(target);
    AdsManager::GetInstance()->ShowInterstitial();
}

void PauseUI::Quit() {
    // The screen to open is stored before the scene change starts: a survive run leads to
    // eu_first_ui, any other mode to eu_select_level_ui.
    GameDataMgr::g_euInitShowUI = GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level
                                      ? EuUIType::eu_first_ui
                                      : EuUIType::eu_select_level_ui;
    ShiftScene::EntryScene(EuScene::eu_ui);
    AdsManager::GetInstance()->ShowInterstitial();
}

void PauseUI::Register() {
    engine::TypeBuilder<PauseUI>("PauseUI").Base<UILogic>();
}
