#pragma once
// The screen manager of a scene: the template of every screen, at most one live copy of each under
// the scene's "UIRoot", one pair of open and close operations per screen, and the top screen.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/common/Delegates.h"
#include "foundation/common/MonoBaseSingleton.h"
#include "foundation/screens/EuUIType.h"
#include "levels/minigames/EuSmallGameType.h"

namespace engine {
class GameObject;
class Prefab;
class UISprite;
}  // namespace engine

class LoadingUI;

class UIMgr : public MonoBaseSingleton<UIMgr> {
  public:
    // The screen whose buttons react and that handles the back key.
    EuUIType m_euTopUI = EuUIType::eu_default;
    // The scene object named "UIRoot", found again whenever it is gone.
    static inline engine::Handle<engine::GameObject> g_objUIRoot;
    RESET_WITH_ENGINE(g_objUIRoot);

    // Templates set in the scene.
    std::shared_ptr<engine::Prefab> m_prefabDialogUI;
    std::shared_ptr<engine::Prefab> m_prefabMiniMapUI;
    std::shared_ptr<engine::Prefab> m_prefabAttackEffectPanel;
    std::shared_ptr<engine::Prefab> m_prefabTransitionUI;

    ActionDelegate CloseRateActEvent;
    // The result handler and kind of the last mini-game opened.
    ActionBoolDelegate SmallGameSuccessHandler;
    EuSmallGameType _euGameType = EuSmallGameType::eu_puzzle_game;

    // The template path of a screen, or null for an identifier without one.
    static const char* GetUIPath(EuUIType uiType);
    // The screen's template: kept after its first load (the rate screen's is loaded every time).
    std::shared_ptr<engine::Prefab> GetUIPrefab(EuUIType uiType);
    // A template by path; null when missing.
    static std::shared_ptr<engine::Prefab> LoadUIPrefab(const std::string& path);
    // A copy of a template under the UI root; null (logged) for a null template.
    engine::GameObject* CloneUI(const std::shared_ptr<engine::Prefab>& prefab);
    // The live copy of a screen, or null.
    engine::GameObject* GetUIInstance(EuUIType uiType) const;

    void ActiveControlUI();
    void InactiveControlUI();
    void ActiveDialogUI(int messageId, ActionDelegate act);
    void InactiveDialogUI();
    void ActiveMiniMapUI();
    void InactiveMiniMapUI();
    void ActiveFirstUI();
    void InactiveFirstUI();
    void ActiveExitUI();
    void InactiveExitUI();
    void ActiveEquipUI();
    void InactiveEquipUI();
    void ActiveBuyUpgradeUI();
    void InactiveBuyUpgradeUI();
    void ActiveSelectLevelUI();
    void InactiveSelectLevelUI();
    void ActivePauseUI();
    void InactivePauseUI();
    void ActiveLevelInfoUI();
    void InactiveLevelInfoUI();
    void ActiveSkillUI();
    void InactiveSkillUI();
    void ActiveRewardUI();
    void InactiveRewardUI();
    LoadingUI* ActiveLoadingUI();
    void InactiveLoadingUI();
    void ActiveCharacterSessionUI(int npcGroupId, int messageId, ActionDelegate act);
    void InactiveCharacterSessionUI();
    void ActiveShopUI();
    void InactiveShopUI();
    void ActivePromptUI(EuUIType backType, const std::string& strContent, ActionDelegate act,
                        const std::string& title, int fontSize);
    void InactivePromptUI();
    void ActivePromptPropUI(EuUIType backUI, int rewardType, engine::UISprite* spriteIcon);
    void InactivePromptPropUI();
    void ActiveTutorialUI();
    void InactiveTutorialUI();
    void ActiveRateUI(ActionDelegate inactiveEvent);
    void InactiveRateUI();
    void ActiveSettingUI();
    void InactiveSettingUI();
    void ActiveCreditsUI();
    void InactiveCreditsUI();
    void ActiveHintUI(EuUIType backUI, bool isShowDollarWidget, ActionDelegate act);
    void InactiveHintUI();
    void ActiveVideoAdUI();
    void InactiveVideoAdUI();
    // Offers a revive: nothing once the level has ended. Every screen open over the display gives
    // way first (see GiveWayToLevelEnd); only the revive or the level's end decides the level from here.
    void ActiveReviveUI();
    void InactiveReviveUI();
    // The player paid for his life: the level runs on, a result held for the offer goes back and a
    // conversation cut by the offer counts as heard.
    void EndReviveOfferByRevive();

    // Opens a mini-game for a task, in place of the last one, and holds the level meanwhile; `act`
    // gets true for a win and false for a loss.
    void ActiveSmallGame(EuSmallGameType gameType, ActionBoolDelegate act);
    // Called by the mini-game when it ends: counts a win, then hands the result back (on a later frame
    // after a win, 2 s after a loss).
    void InactiveSmallGameUI(bool isSuccess);
    void FlurrySmallGameEvent(EuSmallGameType gameType, bool isSuccess);
    bool IsActiveSmallGame() const;
    // The screen type of a mini-game kind; eu_default for a kind without one.
    static EuUIType GetSmallGameUIType(EuSmallGameType gameType);

    // Ends the level: the result screen opens after delayShowUITime seconds of game time. A survival
    // run always ends on the success screen; a second call within the delay opens nothing more.
    void ActiveEndUI(bool isFailed, float delayShowUITime);
    bool IsExecutingEndCoroutine() const { return isExecuteEndCoroutine; }
    // From the revive offer's opening until a revive; still true once the offer has run out.
    bool IsReviveOffered() const { return m_bReviveOffered; }
    void ActiveSuccessUI();
    // Always a new copy: "UI/FailedPanel" when toStore, else "UI/FailedPanel2".
    void ActiveFailedUI(bool toStore);
    // Level ends started since launch, successes and failures alike.
    static inline int g_iFailedCounter = 0;
    RESET_WITH_ENGINE(g_iFailedCounter);

    void ActiveDisplayRolerPanel();
    void InactiveDisplayRolerPanel();
    void ActiveHPPanel();
    engine::GameObject* GetShowAttackEffectPanel();
    void ActiveTransitionUI(ActionDelegate act);
    void InactiveTransitionUI();

    // True once a frame, for the screen that was top when the frame began and when the back key was
    // released: a box it closes hands the top to one that must not close with it.
    bool TakeBackKey(EuUIType uiType);

    void Awake() override;
    void OnDestroy() override;

    static void Register();

  private:
    // Reactivates the live copy with its descendants, or makes one from the template.
    engine::GameObject* OpenUI(EuUIType uiType);
    engine::GameObject* OpenUI(engine::Handle<engine::GameObject>& slot,
                               const std::shared_ptr<engine::Prefab>& prefab);
    // The live copy with its descendants, unless it is open already.
    static void Reopen(engine::GameObject* go);
    // Deactivates the live copy with its descendants; the copy stays for the next opening.
    void CloseUI(EuUIType uiType);
    static void CloseUI(engine::Handle<engine::GameObject>& slot);
    // Deactivates and destroys the live copy and empties the slot.
    void DestroyUI(EuUIType uiType);
    // The level's end or its revive offer comes before an open mini-game: the game is held (it
    // decides nothing by itself any more) and closed at once, so the end screens lie on top and answer.
    // A win on its way is let land by the revive offer (it closes the offer first, as every win
    // does), while the level's end holds it too.
    void HoldSmallGameForLevelEnd(bool landAWinOnItsWay);
    // The revive offer and the level's end lie on the display: the mini-game is held, the pause
    // screen and the full map close with the level running again, and a conversation closes with the
    // display back. Each of them would otherwise keep the top screen or the level paused under the
    // offer, and nothing would answer after a revive.
    void GiveWayToLevelEnd(bool landAWinOnItsWay);
    bool IsOpen(EuUIType uiType) const;
    bool IsLevelEnded() const;
    engine::Routine SmallGameHandBack(bool isSuccess, int report);
    engine::Routine EndLevel(bool isFailed, float delayShowUITime);
    bool isExecuteEndCoroutine = false;

    std::map<EuUIType, std::shared_ptr<engine::Prefab>> m_dictUIPrefab;
    std::map<EuUIType, engine::Handle<engine::GameObject>> m_dictUIInstance;
    std::shared_ptr<engine::Prefab> m_prefabDisplayRolerPanel;
    engine::Handle<engine::GameObject> m_objDisplayRolerPanel;
    engine::Handle<engine::GameObject> m_objHPPanel;
    engine::Handle<engine::GameObject> m_objAttackEffectPanel;
    engine::Handle<engine::GameObject> m_objTransitionUI;
    int m_iFrameHook = 0;
    EuUIType m_euFrameTopUI = EuUIType::eu_default;
    bool m_bBackKeyTaken = false;
    engine::Handle<engine::GameObject> m_objSmallGame;
    int m_iSmallGameReport = 0;     // numbers the mini-game results; only the latest is handed back
    bool m_bReviveOffered = false;  // from the revive offer's opening until a revive
};
