#pragma once
// Base of the six mini-game screens: the countdown of the time limit with its last-ten-seconds warning,
// the skip for dollars and the skip by rewarded video, and one report of the result. A game is decided
// once it is won or lost; after that the skip, the video, the countdown and a second report do nothing.
#include <memory>
#include <string>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"
#include "levels/minigames/SmallGameModel.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class TutorialUI;

class BaseSmallGame : public UILogic {
  public:
    // The last mini-game screen made in the scene, or null once it is destroyed.
    static BaseSmallGame* GetInstance();

    engine::Handle<engine::UILabel> _labRemainTime;
    int _iLeftTime = 0;  // seconds
    std::unique_ptr<SmallGameModel> _oSmallGameModel;
    // Won: set at the moment of winning, before the win animation.
    bool m_bComplete = false;
    // A tutorial step shows; the countdown holds.
    bool m_bActiveTutorial = false;
    engine::Handle<engine::UILabel> _labSkipCost;
    bool m_bEnableWarningEffect = false;
    float fscale = 2;  // scale of the pulsing time label
    // Won or lost and reported.
    bool m_bDecided = false;
    // A win reported: a revive does not report it again.
    bool m_bWon = false;
    // Held by the level's end or its revive offer: the game reports nothing by itself.
    bool m_bHeld = false;

    // Registers this screen as the instance.
    virtual void InitInstance() = 0;
    // Reports a loss unless the game is already won.
    virtual void GameFailed();
    // The level's end or its revive offer takes the game over: its timed calls and routines stop (a
    // win on its way included), its lesson closes, and from now on it reports neither a win nor a
    // loss of its own; only a revive decides it.
    void HoldForLevelEnd();
    // Won, with its win animation still to finish before the report.
    virtual bool IsWinOnItsWay() const { return m_bComplete && !m_bWon; }
    // The revive's win: an open or held game is won at once, a lost one reported again as won.
    void WinOnRevive();

    // The skip button "SpriteSkipBtn" (with its price "LabelCount") and the video button "SpriteVideoAd".
    void InitSkipBtn();
    void PlayVideoAd();
    // Wins and reports; the skip, a watched video and a revive come here too. A lost game is
    // reported again as won (a revive offers the game's reward after all); a won one is not.
    void Success();
    // One countdown tick; a repeating timed call every second.
    void UpdateRemainTime();
    // The pulse of the time label in the last ten seconds; every frame.
    void UpdateWarningEffect();

    bool IsDecided() const { return m_bComplete || m_bDecided; }

    static void Register();

  protected:
    // The creation step every game starts with.
    void InitFrame(EuUIType uiType, const char* timeLabel);
    // The first-run step: the time limit shown and the countdown started.
    void StartFrame(bool firstTickAtOnce);
    // The skip (2000) and video (7000) buttons; true when the sign was one of them.
    bool DealFrameClick(int sign);
    // The win reported without the complete flag (the puzzle's way).
    void ReportSuccess();
    void StopCountdown();
    // The tutorial overlay, opened; null in a scene without one.
    static TutorialUI* OpenTutorial();
    // Ends the overlay's presentation when there is an overlay.
    static void EndTutorial();
    void ShowLeftTime(int seconds);
    // A child by path, else the first descendant of that name.
    engine::GameObject* Child(const std::string& path) const;

    static inline engine::Handle<BaseSmallGame> _instance;
    RESET_WITH_ENGINE(_instance);
};
