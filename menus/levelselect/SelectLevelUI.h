#pragma once
// Story-mode level selection: five chapter pages of six levels on two reused page containers,
// flipped by arrows or by dragging, each level with its number, lock, rewards and scene picture; a
// tap on an open level builds the story level and enters its first scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"
#include "menus/MenuSlide.h"

namespace engine {
class GameObject;
class Texture;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

class LevelItem;

class SelectLevelUI : public UILogic {
  public:
    static constexpr int CHAPTER_WIDTH_OFF = 615;  // widget units between the two page containers
    static constexpr int DISPLAY_CHAPTER_COUNT = 2;
    static constexpr int PER_CHAPTER_ITEM = 6;
    static constexpr const char* NEXT_PAGE_LIGHT_NAME = "guanKaLieBiao_fanYe_XuanZhong";
    static constexpr const char* NEXT_PAGE_GRAY_NAME = "guanKaLieBiao_fanYe_weiXuanZhong";
    static constexpr const char* SCENE_TEXTURE_FOLDER = "Texture/";
    static constexpr int SCENE_TEXTURE_COUNT = 10;

    // The 1-based story level chosen or next to play (1 to 30), kept for the process.
    static inline int g_iCurSelectedLevelId = 1;
    RESET_WITH_ENGINE(g_iCurSelectedLevelId);
    // The chapter page on show, 0 to 4; chapter c holds levels 6c + 1 to 6c + 6.
    static inline int g_iCurChapter = 0;
    RESET_WITH_ENGINE(g_iCurChapter);
    // The selected level has been taken from the progress store.
    static inline bool bInit = false;
    RESET_WITH_ENGINE(bInit);

    // Arrow flip: true moves to the next chapter (the pages slide left).
    void RefreshChapterContent(bool isToLeftSlide);
    // Fills page container displayIndex with chapter chapterId.
    void RefreshLevelItem(int displayIndex, int chapterId);
    // Scene picture textId (1-based); null below 1 or past the last.
    std::shared_ptr<engine::Texture> GetSceneTexture(int textId) const;
    static bool IsTriggerDragShiftPage(int sign);
    // Slides the groups out, then runs the action.
    void ShiftUI(ActionDelegate act);
    // Enters the first scene of the story level just built.
    void DelayEnterLevel();

    void OnBtnClick(BaseButton* obj) override;
    void OnBtnBeginTouch(BaseButton* obj) override;
    void OnBtnDrag(BaseButton* obj, engine::Vector2 delta) override;
    void OnBtnLeave(BaseButton* obj) override;
    void UpdateCurrencyShow(int currencyUnit) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    int m_iMaxChapter = 5;
    int m_iCurUsedChapterIndex = 0;  // the container (0 or 1) showing the current chapter
    bool m_bShowGuide = false;
    bool m_bCanSlide = true;  // an arrow flip may start
    bool _bDraging = false;
    float _fDragDeltaX = 0;  // latest horizontal drag delta, widget units
    bool _bAutoSlideFlag = false;
    bool _bEnableManualSlide = false;
    bool _bResetCurPagePos = false;
    int offFactor = 1;  // +1: the neighbouring page is the next chapter, on the right; -1 the previous
    bool m_bSlideIn = false;

    // Page indicators, one per chapter, and the two page containers (template references).
    std::vector<engine::Handle<engine::UISprite>> _arrFlipPageFlag;
    std::vector<engine::Handle<engine::GameObject>> _arrChapterParent;

    static void Register();

  private:
    static constexpr float FLIP_DURATION = 0.45f;
    static constexpr float AUTO_SLIDE_DURATION = 0.3f;
    static constexpr float AUTO_SLIDE_DISTANCE = 190;

    engine::GameObject* Container(int index) const;
    float CurPageX() const;
    void PlacePages(float curX, int side);
    void UpdateFlipPageFlag();
    void Back();
    void EndTutorialClick();
    void ShowGuide();
    void DragPage();
    engine::Routine SlideInRoutine();
    engine::Routine SlideOutRoutine(ActionDelegate act);
    engine::Routine FlipRoutine(bool isToLeftSlide);
    engine::Routine AutoSlideRoutine();
    engine::Routine ResetPagePosRoutine();

    MenuSlide m_oSlide;
    std::array<std::array<engine::Handle<LevelItem>, PER_CHAPTER_ITEM>, DISPLAY_CHAPTER_COUNT> arrLevelItem;
    std::vector<std::shared_ptr<engine::Texture>> _arrTexture;
    engine::Handle<engine::UISprite> _spriteLeft;
    engine::Handle<engine::UISprite> _spriteRight;
    engine::Handle<engine::UILabel> _labCurrency;
    engine::Handle<engine::UILabel> _labDiamond;
    engine::Handle<engine::GameObject> m_objBackBtn;
    engine::Handle<engine::UISprite> _spriteSelectedLevelFlag;
    engine::Handle<engine::GameObject> _objLeftWidget;
    engine::Handle<engine::GameObject> _objDownWidget;
    engine::Handle<engine::UIPanel> _levelItemPanel;
};
