/*
 * Runs the level selection screen on recycled chapter pages: one container shows the current
 * chapter, the other is filled with a neighbouring chapter as it comes in, and
 * m_iCurUsedChapterIndex then passes to it. Arrows flip pages through RefreshChapterContent and
 * FlipRoutine. For a drag, the touch callbacks record state, Update moves the pages, and a routine
 * completes or undoes the move. Awake builds the widgets, OnEnable slides them in and then shows a
 * tutorial hint if one is due, and a tap on an open level creates it and enters its scene after a
 * delay.
 */
#include "menus/levelselect/SelectLevelUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/Saturating.h"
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
#include "levels/level/BaseLevel.h"
#include "menus/equip/ShopUI.h"
#include "menus/levelselect/LevelItem.h"
#include "menus/rewards/EuUIOfVideoAd.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {

// The lit and the grey picture differ in size, so name and dimensions change together.
void SetArrow(engine::UISprite* arrow, bool light) {
    if (!arrow) return;
    arrow->SetSpriteName(light ? SelectLevelUI::NEXT_PAGE_LIGHT_NAME : SelectLevelUI::NEXT_PAGE_GRAY_NAME);
    if (light)
        arrow->SetDimensions(28, 126);
    else
        arrow->SetDimensions(16, 114);
}

// Slot s of a page: two rows of three.
engine::Vector3 SlotPosition(int s) {
    // Slots 0, 1 and 2 stand at x -200, 0 and 200 in the upper row; slots 3, 4 and 5 take the same
    // columns in the lower one.
    if (s < 3) return {static_cast<float>((s - 1) * 200), 72, 0};
    return {static_cast<float>((s - 4) * 200), -64, 0};
}

}  // namespace

// Child objects are found by name, so the names below have to match the layout. A child that is
// not found leaves its handle empty, which later code tests before use.
void SelectLevelUI::Awake() {
    for (int i = 1; i <= SCENE_TEXTURE_COUNT; ++i)
        _arrTexture.push_back(
            engine::Resources::Load<engine::Texture>(std::string(SCENE_TEXTURE_FOLDER) + std::to_string(i)));
    m_iMaxChapter = 5;
    m_oGameData = GameDataMgr::GetInstance();
    m_euUIType = EuUIType::eu_select_level_ui;
    m_euBackUI = EuUIType::eu_first_ui;
    // Once per process; afterwards only a chosen level and a won level move it.
    if (!bInit) {
        // The first level not yet won is preselected. After the last level there is no next one,
        // hence the upper limit; the saturating sum keeps a huge stored value from overflowing.
        g_iCurSelectedLevelId =
            std::min(AddSaturating(m_oGameData->GetUnlockLevelId(), 1), GameDataMgr::MAX_LEVEL_ITEM);
        bInit = true;
    }
    // Chapters count from 0 and levels from 1: with six levels to a chapter, level 6 gives 5 / 6 =
    // 0 and level 7 gives 6 / 6 = 1.
    g_iCurChapter = (g_iCurSelectedLevelId - 1) / PER_CHAPTER_ITEM;

    engine::GameObject* self = gameObject();
    for (engine::Transform* t : self->transform()->children()) {
        engine::GameObject* go = t->gameObject();
        const std::string& name = go->name();
        if (name == "ContainerDown") {
            _objDownWidget = go;
        } else if (name == "ContainerLeft") {
            _objLeftWidget = go;
        } else if (name == "ContainerBanknote") {
            InitBtnObject(go, UISign::SELECT_LEVEL_UI_BTN_CURRENCY, true);
            _labCurrency = ChildComponent<engine::UILabel>(go, "Label");
        } else if (name == "ContainerDiamond") {
            InitBtnObject(go, UISign::SELECT_LEVEL_UI_BTN_DIAMOND, true);
            _labDiamond = ChildComponent<engine::UILabel>(go, "Label");
        }
    }
    // The groups slide between these two places, first the one off the screen, then the resting
    // one. They can be added only now that the loop above has found them.
    m_oSlide.Add(_objLeftWidget.Get(), {-560, 0, 0}, {-400, 0, 0});
    m_oSlide.Add(_objDownWidget.Get(), {0, -400, 0}, {0, 0, 0});
    if (engine::GameObject* left = _objLeftWidget.Get()) {
        for (engine::Transform* t : left->transform()->children()) {
            engine::GameObject* go = t->gameObject();
            if (go->name() == "ContainerBackBtn") {
                m_objBackBtn = go;
                InitBtnObject(go, UISign::SELECT_LEVEL_UI_BTN_BACK, true);
            } else if (go->name() == "SpriteVideoAd") {
                // Where the platform shows no video button, the object is removed altogether, so
                // no sign is given to it.
                if (Platform::GetInstance()->IsShowVideoBtn()) {
                    InitBtnObject(go, UISign::VIDEO_AD_BTN, true);
                    if (VideoAdRewardMgr* video = VideoAdRewardMgr::GetInstance())
                        video->ChangeVideoBtnState(go, EuUIOfVideoAd::eu_select_level_ui);
                } else {
                    engine::Destroy(go);
                }
            }
        }
    }
    if (engine::GameObject* down = _objDownWidget.Get()) {
        for (engine::Transform* t : down->transform()->children()) {
            engine::GameObject* go = t->gameObject();
            if (go->name() == "SpriteLastSelectedLevel") {
                _spriteSelectedLevelFlag = go->GetComponent<engine::UISprite>();
            } else if (go->name() == "BtnLeft") {
                InitBtnObject(go, UISign::SELECT_LEVEL_UI_BTN_LEFT, true);
                _spriteLeft = ChildComponent<engine::UISprite>(go, "SpriteLeft");
            } else if (go->name() == "BtnRight") {
                InitBtnObject(go, UISign::SELECT_LEVEL_UI_BTN_RIGHT, true);
                _spriteRight = ChildComponent<engine::UISprite>(go, "SpriteRight");
            }
        }
    }
    // The panel sits two levels above the chapter containers.
    if (engine::GameObject* first = Container(0))
        if (engine::Transform* parent = first->transform()->parent())
            if (engine::Transform* grand = parent->parent())
                _levelItemPanel = grand->gameObject()->GetComponent<engine::UIPanel>();

    // Both containers; the second starts with the following chapter (chapter 0 after the last).
    bool bSelectedShown = false;
    const int unlockLevelId = m_oGameData->GetUnlockLevelId();
    engine::UISprite* marker = _spriteSelectedLevelFlag.Get();
    for (int k = 0; k < DISPLAY_CHAPTER_COUNT; ++k) {
        engine::GameObject* container = Container(k);
        if (!container) continue;
        container->transform()->SetLocalPosition({static_cast<float>(k * CHAPTER_WIDTH_OFF), 0, 0});
        // The container is a button as well, so a drag can start in the gaps between the level
        // items.
        InitBtnObject(container, UISign::SELECT_LEVEL_UI_BTN_CHAPTER_WIDGET, false);
        const int chapter = (k + g_iCurChapter) % m_iMaxChapter;
        for (int s = 0; s < PER_CHAPTER_ITEM; ++s) {
            engine::GameObject* itemObj = engine::UITools::AddChild(container, "UI/LevelItem");
            if (!itemObj) continue;
            itemObj->SetName("LevelItem" + std::to_string(s));  // one name per slot, for scripts
            itemObj->transform()->SetLocalPosition(SlotPosition(s));
            LevelItem* item = itemObj->GetComponent<LevelItem>();
            arrLevelItem[k][s] = item;
            // With six levels to a chapter, slot 2 of chapter 1 is level 2 + 6 + 1 = 9.
            const int id = s + PER_CHAPTER_ITEM * chapter + 1;
            if (id == g_iCurSelectedLevelId && marker) {
                // There is one marker for both pages, so it is hung under the item of the selected
                // level and moves with that page.
                marker->transform()->SetParent(itemObj->transform(), false);
                marker->transform()->SetLocalPosition({0, 1, 0});
                bSelectedShown = true;
            }
            if (item) item->RefreshUI(this, id, unlockLevelId);
            // The sign holds container and slot in one number: slot 2 of container 1 is the base
            // sign + 6 + 2. OnBtnClick takes it apart again with the same page size.
            InitBtnObject(itemObj, UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM + PER_CHAPTER_ITEM * k + s, true)
                ->SetDownScale(0.95f);
        }
    }
    if (marker) marker->SetEnabled(bSelectedShown);
    // Container 0 was filled with the current chapter above, so it has to be the current page.
    m_iCurUsedChapterIndex = 0;
}

engine::GameObject* SelectLevelUI::Container(int index) const {
    if (index < 0 || index >= static_cast<int>(_arrChapterParent.size())) return nullptr;
    return _arrChapterParent[index].Get();
}

float SelectLevelUI::CurPageX() const {
    engine::GameObject* cur = Container(m_iCurUsedChapterIndex);
    return cur ? cur->transform()->localPosition().x : 0;
}

// The current page at curX and the other one beside it on `side` (+1 right, -1 left).
void SelectLevelUI::PlacePages(float curX, int side) {
    if (engine::GameObject* cur = Container(m_iCurUsedChapterIndex))
        cur->transform()->SetLocalPosition({curX, 0, 0});
    if (engine::GameObject* other = Container((m_iCurUsedChapterIndex + 1) % DISPLAY_CHAPTER_COUNT))
        other->transform()->SetLocalPosition({curX + static_cast<float>(side * CHAPTER_WIDTH_OFF), 0, 0});
}

// Texture ids count from 1, the array from 0. An id outside the loaded range gives null, which the
// caller has to handle.
std::shared_ptr<engine::Texture> SelectLevelUI::GetSceneTexture(int textId) const {
    if (textId < 1 || textId > static_cast<int>(_arrTexture.size())) return nullptr;
    return _arrTexture[textId - 1];
}

// The level items cover much of the page, so a drag that begins on one must turn the page just as
// one on the background does.
bool SelectLevelUI::IsTriggerDragShiftPage(int sign) {
    return sign == UISign::SELECT_LEVEL_UI_BTN_CHAPTER_WIDGET ||
           (sign >= UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM &&
            sign <= UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM + 12);
}

// Fills the page in container displayIndex with the levels of a chapter. A chapter before the
// first or after the last is ignored and the page keeps its contents, so callers may pass a
// neighbour without checking it.
void SelectLevelUI::RefreshLevelItem(int displayIndex, int chapterId) {
    if (displayIndex < 0 || displayIndex >= DISPLAY_CHAPTER_COUNT) return;
    if (chapterId < 0 || chapterId >= m_iMaxChapter) return;
    const int unlockLevelId = m_oGameData->GetUnlockLevelId();
    engine::UISprite* marker = _spriteSelectedLevelFlag.Get();
    bool bSelectedShown = false;
    for (int s = 0; s < PER_CHAPTER_ITEM; ++s) {
        LevelItem* item = arrLevelItem[displayIndex][s].Get();
        if (!item) continue;
        const int id = s + PER_CHAPTER_ITEM * chapterId + 1;
        if (id == g_iCurSelectedLevelId && marker) {
            marker->transform()->SetParent(item->transform(), false);
            marker->transform()->SetLocalPosition({0, 1, 0});
            bSelectedShown = true;
        }
        item->RefreshUI(this, id, unlockLevelId);
    }
    if (marker) marker->SetEnabled(bSelectedShown);
}

void SelectLevelUI::UpdateFlipPageFlag() {
    for (int i = 0; i < static_cast<int>(_arrFlipPageFlag.size()); ++i)
        if (engine::UISprite* flag = _arrFlipPageFlag[i].Get()) flag->SetEnabled(i == g_iCurChapter);
    // An arrow turns grey where there is no further chapter on its side.
    const bool first = g_iCurChapter == 0;
    const bool last = g_iCurChapter + 1 >= m_iMaxChapter;
    SetArrow(_spriteLeft.Get(), !first);
    SetArrow(_spriteRight.Get(), !last);
}

void SelectLevelUI::OnEnable() {
    UILogic::OnEnable();
    UpdateFlipPageFlag();
    StartCoroutine(SlideInRoutine());
}

// While m_bSlideIn is set, taps and the Android back key are ignored. The guide comes after the
// wait because it reads the position of the left group, which the slide is still moving until
// then.
engine::Routine SelectLevelUI::SlideInRoutine() {
    m_bSlideIn = true;
    m_oSlide.SlideIn();
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(MenuSlide::twnDuration);
    ShowGuide();
    m_bSlideIn = false;
}

// Picks the widget the tutorial points at, if the current step belongs to this screen. While
// m_bShowGuide is set, Update ignores the back key and page drags, leaving the player to follow
// the hint.
void SelectLevelUI::ShowGuide() {
    m_bShowGuide = false;
    if (m_oGameData->IsFinishedTutorial()) return;
    using Guide = GuideProgressMgr::EuGudie;
    using SuccessGuide = GuideProgressMgr::EuSuccessGuide;
    GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
    const Guide step = guide->GetCurGuide();
    engine::GameObject* target = nullptr;
    engine::Vector3 circle;
    std::string hint;
    engine::Vector3 offset;
    if (step == Guide::eu_level_1_selectedlevel_ui) {
        // This is the first slot of the first container, which shows level 1 as long as that
        // container holds chapter 0.
        if (LevelItem* item = arrLevelItem[0][0].Get()) {
            target = item->gameObject();
            circle = target->transform()->localPosition();
            hint = "Start now!";
            offset = {0, -74, 0};
        }
    } else if (step == Guide::eu_back_selectedlevel_ui || step == Guide::eu_back_buy_armor_selectedlevel_ui) {
        const SuccessGuide success = guide->GetCurGuideInSuccessUI();
        engine::GameObject* back = m_objBackBtn.Get();
        engine::GameObject* left = _objLeftWidget.Get();
        // The way back is pointed out only once the guide of the success screen has ended or has
        // reached its box step.
        if (back && left && (success == SuccessGuide::eu_end || success == SuccessGuide::eu_level3_openbox)) {
            target = back;
            // The button's position is relative to the left group, so the group's own position is
            // added to get the circle's place on the screen.
            circle = back->transform()->localPosition() + left->transform()->localPosition();
            hint = "Back to Menu";
            offset = {-160, 61, 0};
        }
    }
    if (!target) return;
    m_bShowGuide = true;
    // The tutorial screen is activated before its instance is asked for, so that the instance can
    // exist by then.
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->ActiveTutorialUI();
    if (TutorialUI* tutorial = TutorialUI::GetInstance()) {
        tutorial->GuideTriggerClick(circle, {target});
        tutorial->ActiveHint(hint, offset);
    }
}

// Does nothing when no hint is shown, so click handlers can call it unconditionally. The step is
// saved only when its hint was really on show.
void SelectLevelUI::EndTutorialClick() {
    if (!m_bShowGuide) return;
    m_bShowGuide = false;
    if (TutorialUI* tutorial = TutorialUI::GetInstance()) tutorial->EndClick();
    GuideProgressMgr::GetInstance()->SaveCurGuide();
}

void SelectLevelUI::ShiftUI(ActionDelegate act) {
    StartCoroutine(SlideOutRoutine(std::move(act)));
}

// The action runs after the groups have had time to leave, so a screen change made by it does not
// cut the slide short.
engine::Routine SelectLevelUI::SlideOutRoutine(ActionDelegate act) {
    m_oSlide.SlideOut();
    co_await engine::WaitForSeconds(MenuSlide::twnDuration);
    if (act) act();
}

void SelectLevelUI::Back() {
    PlayAudio(EuAudioType::eu_back_btn);
    // The action runs later, so it looks the manager up then and captures nothing from this
    // screen.
    ShiftUI([] {
        if (UIMgr* mgr = UIMgr::GetInstance()) {
            mgr->InactiveSelectLevelUI();
            mgr->ActiveDisplayRolerPanel();
            mgr->ActiveFirstUI();
        }
    });
}

void SelectLevelUI::Update() {
    // During a hint or the slide-in the back key is dropped, not kept for later.
    if (InputAndroidEscape() && !m_bShowGuide && !m_bSlideIn) Back();
    if (_bDraging && !_bAutoSlideFlag && !m_bShowGuide) DragPage();
}

// Moves the pages by the last recorded drag step and decides which neighbour shows. offFactor is 1
// for the next chapter on the right and -1 for the previous one on the left.
void SelectLevelUI::DragPage() {
    const float a = CurPageX() + _fDragDeltaX;
    bool keepStill = false;
    bool trigger = false;
    if (_fDragDeltaX < 0) {
        // The side changes only when the page crosses the centre: from x = 5 a step of -8 gives -3
        // and brings in the next chapter, while from x = 50 it gives 42 and the previous chapter
        // stays beside it.
        if (a < 0) offFactor = 1;
        if (g_iCurChapter + 1 >= m_iMaxChapter && a < 0.001f) keepStill = true;
        if (a < -AUTO_SLIDE_DISTANCE) trigger = true;
    } else {
        if (a > 0) offFactor = -1;
        if (g_iCurChapter == 0) keepStill = true;
        if (a > AUTO_SLIDE_DISTANCE) trigger = true;
    }
    // A page kept still never slides on: past the first or the last chapter there is none.
    if (keepStill) return;
    PlacePages(a, offFactor);
    // The drag can change sides midway, so the other page is filled anew with the chapter of the
    // present side.
    RefreshLevelItem((m_iCurUsedChapterIndex + 1) % DISPLAY_CHAPTER_COUNT, g_iCurChapter + offFactor);
    if (trigger) {
        // Set before the routine starts: from now on Update stops dragging and the routine alone
        // moves the pages.
        _bAutoSlideFlag = true;
        StartCoroutine(AutoSlideRoutine());
    }
}

engine::Routine SelectLevelUI::AutoSlideRoutine() {
    const int side = offFactor;
    const int target = engine::Mathf::Clamp(g_iCurChapter + side, 0, m_iMaxChapter - 1);
    const float begin = CurPageX();
    // For the next chapter the current page ends one page width to the left, which brings the
    // other page, one width to its right, exactly to 0.
    const float end = static_cast<float>(-side * CHAPTER_WIDTH_OFF);
    float percent = 0;
    while (true) {
        // The cap at 1 makes the last step land exactly on the end position, however long the
        // frame was.
        percent = std::min(1.0f, percent + engine::Time::deltaTime() / AUTO_SLIDE_DURATION);
        PlacePages(begin * (1 - percent) + end * percent, side);
        if (percent >= 1) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    // Chapter and container change together once the new page rests at 0. Changed earlier,
    // CurPageX and PlacePages would take the incoming page for the current one.
    g_iCurChapter = target;
    m_iCurUsedChapterIndex = (m_iCurUsedChapterIndex + 1) % DISPLAY_CHAPTER_COUNT;
    UpdateFlipPageFlag();
    _bAutoSlideFlag = false;
    // The finger may still be down. Clearing this makes OnBtnDrag ignore the rest of that touch,
    // so one long drag turns a single page.
    _bEnableManualSlide = false;
    _bDraging = false;
}

// Brings a page released too early back to the centre in half a second, the progress growing by 2
// per second. Until it ends, _bResetCurPagePos keeps a new touch from starting a drag.
engine::Routine SelectLevelUI::ResetPagePosRoutine() {
    const int side = offFactor;
    const float begin = CurPageX();
    float percent = 0;
    while (percent < 1) {
        co_await engine::NextFrame();
        percent = std::min(1.0f, percent + 2 * engine::Time::deltaTime());
        PlacePages(begin * (1 - percent), side);
    }
    PlacePages(0, side);
    _bResetCurPagePos = false;
}

// Turns to the next chapter when isToLeftSlide is true, otherwise to the previous one. A request
// at either end, or during a running flip, gets the click sound and no more.
void SelectLevelUI::RefreshChapterContent(bool isToLeftSlide) {
    PlayAudio(EuAudioType::eu_click_btn);
    if (!m_bCanSlide) return;
    if (isToLeftSlide ? g_iCurChapter + 1 >= m_iMaxChapter : g_iCurChapter <= 0) return;
    // The chapter changes before the flip, unlike in a drag: FlipRoutine fills the incoming page
    // from it, and a tap during the flip already counts on the new chapter.
    g_iCurChapter += isToLeftSlide ? 1 : -1;
    UpdateFlipPageFlag();
    m_bCanSlide = false;
    StartCoroutine(FlipRoutine(isToLeftSlide));
}

engine::Routine SelectLevelUI::FlipRoutine(bool isToLeftSlide) {
    const int side = isToLeftSlide ? 1 : -1;
    RefreshLevelItem((m_iCurUsedChapterIndex + 1) % DISPLAY_CHAPTER_COUNT, g_iCurChapter);
    const float begin = CurPageX();
    // From x = 0 the next chapter sends the current page one width to the left and the previous
    // chapter one width to the right; the other page follows at a fixed distance to the centre.
    const float end = begin - static_cast<float>(side * CHAPTER_WIDTH_OFF);
    float percent = 0;
    while (true) {
        percent = std::min(1.0f, percent + engine::Time::deltaTime() / FLIP_DURATION);
        PlacePages(begin * (1 - percent) + end * percent, side);
        if (percent >= 1) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    // The other container is the current page from here, and only then may the next flip start.
    m_iCurUsedChapterIndex = (m_iCurUsedChapterIndex + 1) % DISPLAY_CHAPTER_COUNT;
    m_bCanSlide = true;
}

// Reached by name through Invoke, so the name there and the one in Register have to stay the same.
// The level was stored by OnBtnClick beforehand.
void SelectLevelUI::DelayEnterLevel() {
    if (NormalModeLevel* level = m_oGameData->m_oNormalModeLevel.get())
        ShiftScene::EntryScene(level->GetSceneType());
}

void SelectLevelUI::OnBtnClick(BaseButton* obj) {
    if (m_bSlideIn) return;
    const int sign = obj->m_iSign;
    switch (sign) {
        case UISign::SELECT_LEVEL_UI_BTN_LEFT:
            RefreshChapterContent(false);
            return;
        case UISign::SELECT_LEVEL_UI_BTN_RIGHT:
            RefreshChapterContent(true);
            return;
        case UISign::SELECT_LEVEL_UI_BTN_BACK:
            EndTutorialClick();
            Back();
            return;
        case UISign::SELECT_LEVEL_UI_BTN_CURRENCY:
        case UISign::SELECT_LEVEL_UI_BTN_DIAMOND: {
            PlayAudio(EuAudioType::eu_click_btn);
            UIMgr* mgr = UIMgr::GetInstance();
            if (!mgr) return;
            mgr->InactiveSelectLevelUI();
            // The shop is activated first because it has no instance before its first opening. The
            // page is then set without sound, as the click sound has already played.
            mgr->ActiveShopUI();
            if (ShopUI* shop = ShopUI::GetInstance()) {
                shop->m_euBackUI = EuUIType::eu_select_level_ui;
                shop->RefreshUI(sign == UISign::SELECT_LEVEL_UI_BTN_CURRENCY, false);
            }
            return;
        }
        case UISign::VIDEO_AD_BTN:
            PlayVideoAd(EuUIOfVideoAd::eu_select_level_ui);
            AdsManager::GetInstance()->ShowRewardBasedVideo(0);
            return;
        default:
            break;
    }
    // Of the remaining signs, only those of the level items go on.
    if (sign < UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM ||
        sign >= UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM + DISPLAY_CHAPTER_COUNT * PER_CHAPTER_ITEM)
        return;
    // Whichever container was tapped, the slot counts on the current chapter.
    const int index =
        (sign - UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM) % PER_CHAPTER_ITEM + PER_CHAPTER_ITEM * g_iCurChapter;
    // The index counts from 0: with 3 as the highest won level, index 3 (level 4) may be played
    // and index 4 is refused, the same limit that draws the lock cover in LevelItem.
    if (index > m_oGameData->GetUnlockLevelId()) return;
    // A level whose files cannot be played stays locked, with its line, and the game goes on.
    if (const std::string why = NormalModeLevel::WhyUnplayable(index + 1); !why.empty()) {
        engine::Log::Error("story level " + std::to_string(index + 1) + " " + why);
        // The cover belongs on the tapped widget, so container and slot come from the sign and not
        // from the chapter: with six to a page, 8 is container 1, slot 2.
        const int slot = sign - UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM;
        if (LevelItem* item = arrLevelItem[slot / PER_CHAPTER_ITEM][slot % PER_CHAPTER_ITEM].Get())
            UILogic::ActiveUI(item->_objLockShell.Get(), true);
        return;
    }
    g_iCurSelectedLevelId = index + 1;
    EndTutorialClick();
    PlayAudio(EuAudioType::eu_level_in);
    // The new level replaces the stored one and takes the index from 0, not the level number. It
    // has to be in place before the delayed call, which asks it for its scene.
    m_oGameData->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(index);
    Invoke("DelayEnterLevel", 0.5f);
}

void SelectLevelUI::OnBtnBeginTouch(BaseButton* obj) {
    if (!IsTriggerDragShiftPage(obj->m_iSign)) return;
    // A touch that begins while a page slides or returns is not armed, so its drags are ignored
    // until the finger is put down anew.
    if (!_bAutoSlideFlag && !_bResetCurPagePos) _bEnableManualSlide = true;
}

void SelectLevelUI::OnBtnDrag(BaseButton* obj, engine::Vector2 delta) {
    if (!IsTriggerDragShiftPage(obj->m_iSign) || !_bEnableManualSlide) return;
    // Only the step is recorded here; Update moves the pages.
    _fDragDeltaX = delta.x;
    _bDraging = true;
}

void SelectLevelUI::OnBtnLeave(BaseButton* obj) {
    if (!IsTriggerDragShiftPage(obj->m_iSign) || !_bDraging) return;
    _bDraging = false;
    // The slide has passed the point of return, and its routine finishes the page change and
    // clears the flags itself.
    if (_bAutoSlideFlag) return;
    _bResetCurPagePos = true;
    StartCoroutine(ResetPagePosRoutine());
}

// Both labels are rewritten from the stored amounts, whichever currency changed.
void SelectLevelUI::UpdateCurrencyShow(int /*currencyUnit*/) {
    if (engine::UILabel* lab = _labCurrency.Get()) lab->SetText(std::to_string(m_oGameData->GetDollar()));
    if (engine::UILabel* lab = _labDiamond.Get()) lab->SetText(std::to_string(m_oGameData->GetGoldBar()));
}

void SelectLevelUI::Register() {
    engine::TypeBuilder<SelectLevelUI>("SelectLevelUI")
        .Base<UILogic>()
        .Attr("_arrFlipPageFlag", &SelectLevelUI::_arrFlipPageFlag)
        .Attr("_arrChapterParent", &SelectLevelUI::_arrChapterParent)
        .Method("DelayEnterLevel", &SelectLevelUI::DelayEnterLevel);
}
