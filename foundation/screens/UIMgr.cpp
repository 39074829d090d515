/*
 * Opens, reuses, hides and destroys the game's screens and takes a level from running to its
 * result. Most screens pass through OpenUI, which keeps one instance per type and caches
 * templates; closing usually hides the instance for reuse. Showing and hiding move m_euTopUI
 * through the screens' own enable and disable steps, and a frame hook copies it for the back key.
 * Mini-games have a slot of their own and hand back their result through a delayed routine.
 * ActiveEndUI clears other screens, marks the level as ended and starts EndLevel, which shows the
 * result.
 */
#include "foundation/screens/UIMgr.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Probes.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/UITools.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/common/Saturating.h"
#include "foundation/dialog/DialogUI.h"
#include "foundation/screens/HintPanel.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/PromptPropUI.h"
#include "foundation/screens/PromptUI.h"
#include "foundation/screens/ScreenOverDisplay.h"
#include "foundation/screens/TransitionUI.h"
#include "foundation/screens/UILogic.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/CharacterSessionUI.h"
#include "hud/display/ControlUI.h"
#include "hud/endscreens/LevelResult.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/minigames/BaseSmallGame.h"
#include "menus/equip/EquipUI.h"
#include "menus/rewards/DailyTaskProgressMgr.h"

namespace {

// For --trace: screens opened and closed by their identifier.
void TraceScreen(const char* what, EuUIType uiType) {
    if (engine::Trace::Enabled())
        engine::Trace::Line("screen", std::string(what) + " " + EnumToString(uiType));
}

void PauseLevel() {
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetPauseState();
}

void ResumeLevel() {
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetRunResume();
}

}  // namespace

// Stops the tasks of the normal-mode level, separately from the GameMgr pause above. Survival mode
// returns early, whatever m_oNormalModeLevel still holds.
static void PauseStoryTasks() {
    if (GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level) return;
    if (NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get()) level->Pause();
}

static void ResumeStoryTasks() {
    if (GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level) return;
    if (NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get()) level->Resume();
}

// Gives null for a type with no path here, such as the dialog and the mini-map, whose templates
// are attributes of the manager picked in OpenUI. GetUIPrefab passes the null on, and CloneUI logs
// it.
const char* UIMgr::GetUIPath(EuUIType uiType) {
    switch (uiType) {
        case EuUIType::eu_control_ui:
            return "UI/ControlUI";
        case EuUIType::eu_first_ui:
            return "UI/FirstUIPanel";
        case EuUIType::eu_exit_ui:
            return "UI/ExitUIPanel";
        case EuUIType::eu_equip_ui:
            return "UI/EquipUIPanel";
        case EuUIType::eu_buyupgrade_ui:
            return "UI/BuyEquipUIPanel";
        case EuUIType::eu_select_level_ui:
            return "UI/SelectLevelUIPanel";
        case EuUIType::eu_pause_ui:
            return "UI/PausePanel";
        case EuUIType::eu_success_ui:
            return "UI/SuccessPanel";
        // The level end does not use this entry: ActiveFailedUI chooses between two templates
        // itself.
        case EuUIType::eu_failed_ui:
            return "UI/FailedPanel2";
        case EuUIType::eu_level_info_ui:
            return "UI/LevelInfoPanel";
        case EuUIType::eu_skill_ui:
            return "UI/SkillPanel";
        case EuUIType::eu_reward_ui:
            return "UI/RewardPanel";
        case EuUIType::eu_puzzle_game_ui:
            return "UI/SmallGame/PuzzleGame";
        case EuUIType::eu_guessdata_game_ui:
            return "UI/SmallGame/GuessDataGame";
        case EuUIType::eu_passwordlock_game_ui:
            return "UI/SmallGame/ElectricalPanel";
        case EuUIType::eu_rotatedata_game_ui:
            return "UI/SmallGame/RotateDataGame";
        case EuUIType::eu_trimthread_game_ui:
            return "UI/SmallGame/TrimThread";
        case EuUIType::eu_needleunlock_game_ui:
            return "UI/SmallGame/UnlockWithNeedle";
        case EuUIType::eu_loading_ui:
            return "UI/LoadingPanel";
        case EuUIType::eu_character_session_ui:
            return "UI/CharacterSessionUI";
        case EuUIType::eu_shop_ui:
            return "UI/ShopPanel";
        case EuUIType::eu_prompt_ui:
            return "UI/PromptPanel";
        case EuUIType::eu_prompt_prop_ui:
            return "UI/PromptPropPanel";
        case EuUIType::eu_tutorial_ui:
            return "UI/TutorialPanel";
        case EuUIType::eu_rate_ui:
            return "UI/RatePanel";
        case EuUIType::eu_setting_ui:
            return "UI/SettingPanel";
        case EuUIType::eu_credits_ui:
            return "UI/CreditsPanel";
        case EuUIType::eu_hint_ui:
            return "UI/HINTPanel";
        case EuUIType::eu_video_ad_ui:
            return "UI/VideoAdRewardPanel";
        case EuUIType::eu_revive_ui:
            return "UI/RevivePanel";
        default:
            return nullptr;
    }
}

std::shared_ptr<engine::Prefab> UIMgr::LoadUIPrefab(const std::string& path) {
    return engine::Prefab::Load(path);
}

std::shared_ptr<engine::Prefab> UIMgr::GetUIPrefab(EuUIType uiType) {
    const char* path = GetUIPath(uiType);
    if (!path) return nullptr;
    if (uiType == EuUIType::eu_rate_ui) return LoadUIPrefab(path);
    // The first request for a type creates an empty slot. A slot that is still null is loaded
    // again on the next request, so a failed load is not remembered.
    std::shared_ptr<engine::Prefab>& slot = m_dictUIPrefab[uiType];
    if (!slot) slot = LoadUIPrefab(path);
    return slot;
}

engine::GameObject* UIMgr::CloneUI(const std::shared_ptr<engine::Prefab>& prefab) {
    engine::GameObject* root = g_objUIRoot.Get();
    // The cached root may have been destroyed since the last copy was made, so it is looked up
    // again by name when the handle no longer leads to a live object.
    if (!root || root->destroyed()) {
        root = engine::GameObject::Find("UIRoot");
        g_objUIRoot = root;
    }
    if (!prefab) {
        engine::Log::Error("no template to copy under UIRoot");
        return nullptr;
    }
    return engine::UITools::AddChild(root, *prefab);
}

// Filters out an object that is marked destroyed but still resolves, so a non-null result is a
// live screen. It may be hidden; IsOpen tells the two apart.
engine::GameObject* UIMgr::GetUIInstance(EuUIType uiType) const {
    auto it = m_dictUIInstance.find(uiType);
    if (it == m_dictUIInstance.end()) return nullptr;
    engine::GameObject* go = it->second.Get();
    return go && !go->destroyed() ? go : nullptr;
}

void UIMgr::Reopen(engine::GameObject* go) {
    // An open screen is left as it shows: waking its hidden children would skip its show step, which
    // runs only as it opens.
    if (go->activeInHierarchy()) return;
    engine::UITools::SetActiveRecursively(go, true);
}

// Wakes the live object in the slot or fills the slot with a new copy. The template matters just
// in the second case, and the slot becomes null when no copy can be made.
engine::GameObject* UIMgr::OpenUI(engine::Handle<engine::GameObject>& slot,
                                  const std::shared_ptr<engine::Prefab>& prefab) {
    if (engine::GameObject* go = slot.Get(); go && !go->destroyed()) {
        Reopen(go);
        return go;
    }
    engine::GameObject* go = CloneUI(prefab);
    slot = go;
    return go;
}

engine::GameObject* UIMgr::OpenUI(EuUIType uiType) {
    TraceScreen("open", uiType);
    // The screen on top before this one opens.
    const EuUIType over = m_euTopUI;
    engine::Handle<engine::GameObject>& slot = m_dictUIInstance[uiType];
    // A reused screen returns here and keeps the depth it was given when it was made; the depth
    // checks below are for new copies.
    if (engine::GameObject* go = slot.Get(); go && !go->destroyed()) {
        Reopen(go);
        return go;
    }
    std::shared_ptr<engine::Prefab> prefab;
    switch (uiType) {
        case EuUIType::eu_systemsession_ui:
            prefab = m_prefabDialogUI;
            break;
        case EuUIType::eu_minimap_ui:
            prefab = m_prefabMiniMapUI;
            break;
        default:
            prefab = GetUIPrefab(uiType);
            break;
    }
    // The slot holds no live object at this point, so this makes a copy. Waking that copy can
    // already move m_euTopUI, which is why the previous top was saved beforehand.
    engine::GameObject* go = OpenUI(slot, prefab);
    if (uiType != EuUIType::eu_control_ui && prefab) {
        KeepOverDisplay(go, GetUIInstance(EuUIType::eu_control_ui), prefab->path());
        // It opens over that screen when it hands the top back to it as it closes; a screen that
        // replaces the one on top (the main menu back from a menu) does not.
        const UILogic* logic = go ? go->GetComponentInChildren<UILogic>(true) : nullptr;
        // The back type is read right after the copy is made, so it counts here if the screen sets
        // it while waking. For example, a new screen whose back type is eu_equip_ui, opened while
        // eu_equip_ui is on top, is lifted above the equipment panel if it lies under it.
        if (logic && over != uiType && over != EuUIType::eu_control_ui && logic->GetBackUI() == over)
            KeepOverScreen(go, GetUIInstance(over), prefab->path());
    }
    return go;
}

// Hides the object but keeps it in its slot, so the next opening wakes the same copy with the
// state it had. An empty or dead slot is ignored.
void UIMgr::CloseUI(engine::Handle<engine::GameObject>& slot) {
    if (engine::GameObject* go = slot.Get(); go && !go->destroyed())
        engine::UITools::SetActiveRecursively(go, false);
}

void UIMgr::CloseUI(EuUIType uiType) {
    TraceScreen("close", uiType);
    auto it = m_dictUIInstance.find(uiType);
    if (it != m_dictUIInstance.end()) CloseUI(it->second);
}

void UIMgr::DestroyUI(EuUIType uiType) {
    TraceScreen("close", uiType);
    auto it = m_dictUIInstance.find(uiType);
    if (it == m_dictUIInstance.end()) return;
    // Hiding comes before Destroy so that the disable step runs now and the top is handed back at
    // once, without waiting for the destruction to take effect. Erasing the entry afterwards makes
    // the next opening build a fresh copy.
    if (engine::GameObject* go = it->second.Get(); go && !go->destroyed()) {
        engine::UITools::SetActiveRecursively(go, false);
        engine::Destroy(go);
    }
    m_dictUIInstance.erase(it);
}

void UIMgr::ActiveControlUI() {
    OpenUI(EuUIType::eu_control_ui);
}
void UIMgr::InactiveControlUI() {
    CloseUI(EuUIType::eu_control_ui);
}

void UIMgr::ActiveDialogUI(int messageId, ActionDelegate act) {
    engine::GameObject* go = OpenUI(EuUIType::eu_systemsession_ui);
    // Opening the dialog pauses the level, but InactiveDialogUI just hides the box, so resuming is
    // left to the closing side.
    PauseLevel();
    if (DialogUI* dialog = go ? go->GetComponentInChildren<DialogUI>(true) : nullptr)
        dialog->SetTask(messageId, std::move(act));
}
void UIMgr::InactiveDialogUI() {
    CloseUI(EuUIType::eu_systemsession_ui);
}

// Unlike the pause screen, the map does not touch the level's pause state here or in its close, so
// GiveWayToLevelEnd has to resume the level itself after closing it.
void UIMgr::ActiveMiniMapUI() {
    OpenUI(EuUIType::eu_minimap_ui);
}
void UIMgr::InactiveMiniMapUI() {
    CloseUI(EuUIType::eu_minimap_ui);
}

void UIMgr::ActiveFirstUI() {
    OpenUI(EuUIType::eu_first_ui);
}
void UIMgr::InactiveFirstUI() {
    CloseUI(EuUIType::eu_first_ui);
}

void UIMgr::ActiveExitUI() {
    OpenUI(EuUIType::eu_exit_ui);
}
void UIMgr::InactiveExitUI() {
    CloseUI(EuUIType::eu_exit_ui);
}

// A closed equipment screen is still active and just moved aside, so bringing it back triggers no
// enable step. OnEnable is therefore called by hand, which lets the screen refresh and claim the
// top again. The first opening goes through OpenUI and needs no such call.
void UIMgr::ActiveEquipUI() {
    engine::GameObject* go = GetUIInstance(EuUIType::eu_equip_ui);
    if (!go) {
        OpenUI(EuUIType::eu_equip_ui);
        return;
    }
    TraceScreen("open", EuUIType::eu_equip_ui);
    go->transform()->SetLocalPosition({0, 0, 0});
    if (EquipUI* equip = go->GetComponentInChildren<EquipUI>(true)) equip->OnEnable();
}

void UIMgr::InactiveEquipUI() {
    TraceScreen("close", EuUIType::eu_equip_ui);
    // The screen is moved 2000 units aside and stays active. Its OnDisable does not run, so
    // m_euTopUI is not handed back here; it changes when the next screen is enabled.
    if (engine::GameObject* go = GetUIInstance(EuUIType::eu_equip_ui))
        go->transform()->SetLocalPosition({2000, 0, 0});
}

void UIMgr::ActiveBuyUpgradeUI() {
    OpenUI(EuUIType::eu_buyupgrade_ui);
}
void UIMgr::InactiveBuyUpgradeUI() {
    CloseUI(EuUIType::eu_buyupgrade_ui);
}

void UIMgr::ActiveSelectLevelUI() {
    OpenUI(EuUIType::eu_select_level_ui);
}
void UIMgr::InactiveSelectLevelUI() {
    CloseUI(EuUIType::eu_select_level_ui);
}

void UIMgr::ActivePauseUI() {
    OpenUI(EuUIType::eu_pause_ui);
    PauseLevel();
}

void UIMgr::InactivePauseUI() {
    CloseUI(EuUIType::eu_pause_ui);
    ResumeLevel();
}

void UIMgr::ActiveLevelInfoUI() {
    OpenUI(EuUIType::eu_level_info_ui);
}
void UIMgr::InactiveLevelInfoUI() {
    // Destroyed, so each opening builds a new copy with fresh state in place of waking a hidden
    // one.
    DestroyUI(EuUIType::eu_level_info_ui);
}

void UIMgr::ActiveSkillUI() {
    OpenUI(EuUIType::eu_skill_ui);
}
void UIMgr::InactiveSkillUI() {
    CloseUI(EuUIType::eu_skill_ui);
}

void UIMgr::ActiveRewardUI() {
    OpenUI(EuUIType::eu_reward_ui);
}
void UIMgr::InactiveRewardUI() {
    CloseUI(EuUIType::eu_reward_ui);
}

// Returns the panel so the caller can feed it progress; the result is null when no copy could be
// made, so check it before use.
LoadingUI* UIMgr::ActiveLoadingUI() {
    engine::GameObject* go = OpenUI(EuUIType::eu_loading_ui);
    return go ? go->GetComponentInChildren<LoadingUI>(true) : nullptr;
}
void UIMgr::InactiveLoadingUI() {
    // Destroyed and not hidden, because LoadingUI reads its bar flag in Awake: a reused panel
    // would keep the look of the previous load after the flag has changed.
    DestroyUI(EuUIType::eu_loading_ui);
}

void UIMgr::ActiveCharacterSessionUI(int npcGroupId, int messageId, ActionDelegate act) {
    engine::GameObject* go = OpenUI(EuUIType::eu_character_session_ui);
    if (auto* session = go ? go->GetComponentInChildren<CharacterSessionUI>(true) : nullptr)
        session->SetTask(npcGroupId, messageId, std::move(act));
}
void UIMgr::InactiveCharacterSessionUI() {
    CloseUI(EuUIType::eu_character_session_ui);
}

void UIMgr::ActiveShopUI() {
    OpenUI(EuUIType::eu_shop_ui);
}
void UIMgr::InactiveShopUI() {
    CloseUI(EuUIType::eu_shop_ui);
}

void UIMgr::ActivePromptUI(EuUIType backType, const std::string& strContent, ActionDelegate act,
                           const std::string& title, int fontSize) {
    engine::GameObject* go = OpenUI(EuUIType::eu_prompt_ui);
    if (PromptUI* prompt = go ? go->GetComponentInChildren<PromptUI>(true) : nullptr)
        prompt->SetContent(backType, strContent, std::move(act), title, fontSize);
}
void UIMgr::InactivePromptUI() {
    CloseUI(EuUIType::eu_prompt_ui);
}

void UIMgr::ActivePromptPropUI(EuUIType backUI, int rewardType, engine::UISprite* spriteIcon) {
    engine::GameObject* go = OpenUI(EuUIType::eu_prompt_prop_ui);
    if (PromptPropUI* prompt = go ? go->GetComponentInChildren<PromptPropUI>(true) : nullptr)
        prompt->SetContent(backUI, rewardType, spriteIcon);
}
void UIMgr::InactivePromptPropUI() {
    CloseUI(EuUIType::eu_prompt_prop_ui);
}

void UIMgr::ActiveTutorialUI() {
    OpenUI(EuUIType::eu_tutorial_ui);
}
void UIMgr::InactiveTutorialUI() {
    CloseUI(EuUIType::eu_tutorial_ui);
}

void UIMgr::ActiveRateUI(ActionDelegate inactiveEvent) {
    CloseRateActEvent = std::move(inactiveEvent);
    // The template is loaded again on every request; the live copy is still reused.
    TraceScreen("open", EuUIType::eu_rate_ui);
    engine::Handle<engine::GameObject>& slot = m_dictUIInstance[EuUIType::eu_rate_ui];
    OpenUI(slot, GetUIPrefab(EuUIType::eu_rate_ui));
}

void UIMgr::InactiveRateUI() {
    // The screen is hidden before the action runs, so the action finds the top already handed back
    // and may open another screen.
    CloseUI(EuUIType::eu_rate_ui);
    if (CloseRateActEvent) {
        // Runs from a copy, since the action may ask for the rate screen again and replace
        // CloseRateActEvent while it is executing.
        ActionDelegate act = CloseRateActEvent;
        act();
    }
}

void UIMgr::ActiveSettingUI() {
    OpenUI(EuUIType::eu_setting_ui);
}
void UIMgr::InactiveSettingUI() {
    CloseUI(EuUIType::eu_setting_ui);
}

void UIMgr::ActiveCreditsUI() {
    OpenUI(EuUIType::eu_credits_ui);
}
void UIMgr::InactiveCreditsUI() {
    CloseUI(EuUIType::eu_credits_ui);
}

void UIMgr::ActiveHintUI(EuUIType backUI, bool isShowDollarWidget, ActionDelegate act) {
    engine::GameObject* go = OpenUI(EuUIType::eu_hint_ui);
    if (HintPanel* hint = go ? go->GetComponentInChildren<HintPanel>(true) : nullptr)
        hint->SetContent(backUI, isShowDollarWidget, std::move(act));
}
void UIMgr::InactiveHintUI() {
    CloseUI(EuUIType::eu_hint_ui);
}

void UIMgr::ActiveVideoAdUI() {
    OpenUI(EuUIType::eu_video_ad_ui);
}
void UIMgr::InactiveVideoAdUI() {
    CloseUI(EuUIType::eu_video_ad_ui);
}

void UIMgr::ActiveReviveUI() {
    // A level ends once: a death or the clock after its end offers nothing.
    if (IsLevelEnded()) return;
    // Set before the screens give way, because SmallGameHandBack watches this flag: a loss already
    // reported has to wait for the player's answer and not reach the level under the offer.
    m_bReviveOffered = true;
    // Passing true spares a mini-game whose win is already on its way; one without such a win is
    // held and hidden.
    GiveWayToLevelEnd(true);
    OpenUI(EuUIType::eu_revive_ui);
}
void UIMgr::InactiveReviveUI() {
    CloseUI(EuUIType::eu_revive_ui);
}
// Lowers the flag that a waiting loss report is looping on. That report then leaves its loop and
// compares its number with the latest one, so a newer report of the same game replaces it. The
// offer screen itself is closed by InactiveReviveUI.
void UIMgr::EndReviveOfferByRevive() {
    m_bReviveOffered = false;
    if (CharacterSessionUI* talk = CharacterSessionUI::GetInstance()) talk->FinishOnRevive();
}

// A closed screen kept for reuse is inactive and does not count. The equipment screen still counts
// after InactiveEquipUI, since that leaves it active.
bool UIMgr::IsOpen(EuUIType uiType) const {
    engine::GameObject* go = GetUIInstance(uiType);
    return go && go->activeInHierarchy();
}

void UIMgr::GiveWayToLevelEnd(bool landAWinOnItsWay) {
    HoldSmallGameForLevelEnd(landAWinOnItsWay);
    if (ControlUI* hud = ControlUI::GetInstance()) hud->GiveWayToLevelEnd();
    // The pause screen and the map are closed here just when they are shown, because each of these
    // closes resumes the level; doing it unconditionally could resume a level that something else
    // is holding. For the same reason a caller that ends the level must set its own state after
    // this method.
    if (IsOpen(EuUIType::eu_pause_ui)) {
        InactivePauseUI();
        AdsManager::GetInstance()->HidePlayBanners();
    }
    if (IsOpen(EuUIType::eu_minimap_ui)) {
        InactiveMiniMapUI();
        ResumeLevel();
    }
    if (CharacterSessionUI* talk = CharacterSessionUI::GetInstance(); talk && talk->IsOpen()) {
        talk->GiveWayToLevelEnd();
        // Brings the HUD back once the conversation has gone. At a level end EndLevel hides it
        // again after its delay.
        ActiveControlUI();
    }
}

// A scene without a GameMgr counts as not ended, so callers need no check of their own.
bool UIMgr::IsLevelEnded() const {
    GameMgr* mgr = GameMgr::GetInstance();
    return mgr && mgr->m_euGameState == EuGameState::eu_end;
}

// A kind without a case comes back as eu_default, which ActiveSmallGame refuses. A new kind needs
// a case here, a path in GetUIPath and, if its wins are counted, a branch in InactiveSmallGameUI.
EuUIType UIMgr::GetSmallGameUIType(EuSmallGameType gameType) {
    switch (gameType) {
        case EuSmallGameType::eu_puzzle_game:
            return EuUIType::eu_puzzle_game_ui;
        case EuSmallGameType::eu_trim_thread:
            return EuUIType::eu_trimthread_game_ui;
        case EuSmallGameType::eu_rotate_data_unlock:
            return EuUIType::eu_rotatedata_game_ui;
        case EuSmallGameType::eu_needle_unlock:
            return EuUIType::eu_needleunlock_game_ui;
        case EuSmallGameType::eu_guess_data_game:
            return EuUIType::eu_guessdata_game_ui;
        case EuSmallGameType::eu_password_lock:
            return EuUIType::eu_passwordlock_game_ui;
    }
    return EuUIType::eu_default;
}

void UIMgr::ActiveSmallGame(EuSmallGameType gameType, ActionBoolDelegate act) {
    EuUIType uiType = GetSmallGameUIType(gameType);
    // Checked first: an unknown kind must not leave the level held with no game to end it.
    if (uiType == EuUIType::eu_default) {
        engine::Log::Error("NOT DEAL GAME TYPE : " + EnumToString(gameType));
        return;
    }
    // The handler and the kind are read again when the result comes in, for the counters, the
    // report and the call back into the level. They belong to the game opened last, so a second
    // opening replaces both.
    SmallGameSuccessHandler = std::move(act);
    _euGameType = gameType;
    // The previous game is destroyed and not reused, so each opening starts from a fresh copy. It
    // is hidden first so that it does not share the screen with the new one until the destruction
    // takes effect.
    if (engine::GameObject* old = m_objSmallGame.Get(); old && !old->destroyed()) {
        engine::UITools::SetActiveRecursively(old, false);
        engine::Destroy(old);
    }
    m_objSmallGame.Reset();
    TraceScreen("open", uiType);
    const std::shared_ptr<engine::Prefab> prefab = GetUIPrefab(uiType);
    m_objSmallGame = CloneUI(prefab);
    if (prefab) KeepOverDisplay(m_objSmallGame.Get(), GetUIInstance(EuUIType::eu_control_ui), prefab->path());
    // Three holds are set together: the mini-game flag, the player's movement and the story tasks.
    // InactiveSmallGameUI lifts the first as soon as the result is reported; SmallGameHandBack
    // lifts the other two after the handler has run, and leaves them in place if the level has
    // ended.
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetExecuteSmallGame(true);
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->SuspendMoveOperate();
    PauseStoryTasks();
}

void UIMgr::InactiveSmallGameUI(bool isSuccess) {
    // Wins alone are counted, once in the stored totals and once for the daily tasks when their
    // manager exists. The kind comes from _euGameType, so this has to run before another game is
    // opened.
    if (isSuccess) {
        GameDataMgr* data = GameDataMgr::GetInstance();
        DailyTaskProgressMgr* daily = data->m_oDailyTaskMgr.get();
        switch (_euGameType) {
            case EuSmallGameType::eu_trim_thread:
                data->SetTrimThreadTimes(AddSaturating(data->GetTrimThreadTimes(), 1));
                if (daily) daily->SetTrimThreadTimes(AddSaturating(daily->GetTrimThreadTimes(), 1));
                break;
            case EuSmallGameType::eu_rotate_data_unlock:
                data->SetRotateDataGameTimes(AddSaturating(data->GetRotateDataGameTimes(), 1));
                if (daily) daily->SetRotateDataGameTimes(AddSaturating(daily->GetRotateDataGameTimes(), 1));
                break;
            case EuSmallGameType::eu_needle_unlock:
                data->SetNeedleUnlockTimes(AddSaturating(data->GetNeedleUnlockTimes(), 1));
                if (daily) daily->SetNeedleUnlockTimes(AddSaturating(daily->GetNeedleUnlockTimes(), 1));
                break;
            case EuSmallGameType::eu_guess_data_game:
                data->SetGuessDataTimes(AddSaturating(data->GetGuessDataTimes(), 1));
                if (daily) daily->SetGuessDataTimes(AddSaturating(daily->GetGuessDataTimes(), 1));
                break;
            case EuSmallGameType::eu_password_lock:
                data->SetInputPasswordUnlockTimes(AddSaturating(data->GetInputPasswordUnlockTimes(), 1));
                if (daily)
                    daily->SetInputPasswordUnlockTimes(
                        AddSaturating(daily->GetInputPasswordUnlockTimes(), 1));
                break;
            // A puzzle win has no counter, but it is still reported below.
            case EuSmallGameType::eu_puzzle_game:
                break;
        }
    }
    FlurrySmallGameEvent(_euGameType, isSuccess);
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetExecuteSmallGame(false);
    // Each report takes a new number, and the routine goes on just while its number is the latest.
    // If a loss takes number 3 and a win takes 4 during the wait, the loss finds 4 in
    // m_iSmallGameReport and stops, so the level hears of the win alone.
    StartCoroutine(SmallGameHandBack(isSuccess, ++m_iSmallGameReport));
}

// Hands a result to the level in a fixed order: a wait of 0 s for a win or 2 s for a loss, the
// check for a newer report, hiding the game, the check for an ended level, and last the handler
// and the release of the player and the story tasks. The state is checked after the waits because
// the level can end or a revive can come while they run.
engine::Routine UIMgr::SmallGameHandBack(bool isSuccess, int report) {
    co_await engine::WaitForSeconds(isSuccess ? 0.0f : 2.0f);
    // Under the revive offer the level is neither going on nor over: a loss waits for the answer (a
    // revive reports the game again, which overtakes this report); a win lands at once.
    while (!isSuccess && m_bReviveOffered && !IsLevelEnded()) co_await engine::NextFrame();
    // A later report (a loss turned into a win by a revive) has overtaken this one.
    if (report != m_iSmallGameReport) co_return;
    if (engine::GameObject* go = m_objSmallGame.Get(); go && !go->destroyed()) {
        TraceScreen("close", GetSmallGameUIType(_euGameType));
        engine::UITools::SetActiveRecursively(go, false);
    }
    // An ended level stays held behind its result screen, and a result changes nothing in it.
    if (IsLevelEnded()) co_return;
    // Copied first: the handler may open the next mini-game.
    ActionBoolDelegate handler = SmallGameSuccessHandler;
    if (handler) handler(isSuccess);
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->ResumeMoveOperate();
    ResumeStoryTasks();
}

void UIMgr::HoldSmallGameForLevelEnd(bool landAWinOnItsWay) {
    engine::GameObject* go = m_objSmallGame.Get();
    // A hidden game has already handed over its result or been held, so there is nothing left to
    // stop.
    if (!go || go->destroyed() || !go->activeSelf()) return;
    BaseSmallGame* game = go->GetComponent<BaseSmallGame>();
    // Returning here leaves the game on screen, so its win can still be reported under the revive
    // offer. ActiveEndUI passes false, and at the final end the game is held even then.
    if (game && landAWinOnItsWay && game->IsWinOnItsWay()) return;
    if (game) game->HoldForLevelEnd();
    TraceScreen("close", GetSmallGameUIType(_euGameType));
    engine::UITools::SetActiveRecursively(go, false);
}

void UIMgr::FlurrySmallGameEvent(EuSmallGameType gameType, bool isSuccess) {
    if (isSuccess)
        Platform::FlurryMiniGameSuccessTimes(static_cast<int>(gameType));
    else
        Platform::FlurryMiniGameFailedTimes(static_cast<int>(gameType));
}

// A finished game that SmallGameHandBack has hidden still counts, since its object stays in the
// slot until ActiveSmallGame replaces it or it is destroyed elsewhere.
bool UIMgr::IsActiveSmallGame() const {
    engine::GameObject* go = m_objSmallGame.Get();
    return go && !go->destroyed();
}

void UIMgr::ActiveDisplayRolerPanel() {
    if (!m_prefabDisplayRolerPanel) m_prefabDisplayRolerPanel = LoadUIPrefab("UI/DisplayRolerPanel");
    OpenUI(m_objDisplayRolerPanel, m_prefabDisplayRolerPanel);
}
void UIMgr::InactiveDisplayRolerPanel() {
    CloseUI(m_objDisplayRolerPanel);
}

void UIMgr::ActiveHPPanel() {
    // The template is loaded just when there is no live panel. With one, OpenUI takes the reuse
    // path and does not look at the null passed for the template.
    engine::GameObject* live = m_objHPPanel.Get();
    OpenUI(m_objHPPanel, live && !live->destroyed() ? nullptr : LoadUIPrefab("UI/PanelHP"));
}

// Gives back a live panel as it is, without waking a hidden one. The result is null when no
// template is set, because CloneUI then makes no copy.
engine::GameObject* UIMgr::GetShowAttackEffectPanel() {
    if (engine::GameObject* go = m_objAttackEffectPanel.Get(); go && !go->destroyed()) return go;
    engine::GameObject* go = CloneUI(m_prefabAttackEffectPanel);
    m_objAttackEffectPanel = go;
    return go;
}

// The overlay is opened first because BeginPlayAnim schedules its steps on that component. If no
// overlay can be made, the action is not run.
void UIMgr::ActiveTransitionUI(ActionDelegate act) {
    engine::GameObject* go = OpenUI(m_objTransitionUI, m_prefabTransitionUI);
    if (TransitionUI* transition = go ? go->GetComponentInChildren<TransitionUI>(true) : nullptr)
        transition->BeginPlayAnim(std::move(act));
}
void UIMgr::InactiveTransitionUI() {
    CloseUI(m_objTransitionUI);
}

bool UIMgr::TakeBackKey(EuUIType uiType) {
    // The comparison uses the top from the start of the frame. Say a prompt over the shop closes
    // on the back key: the shop becomes the top within that frame, but it was not the frame's top,
    // so the same key release does not close it too. The taken flag stops a second caller of the
    // same type.
    if (m_bBackKeyTaken || uiType != m_euFrameTopUI) return false;
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return false;
    m_bBackKeyTaken = true;
    return true;
}

void UIMgr::Awake() {
    _instance = this;
    // Gives the frame copy a value for the time before the hook first runs.
    m_euFrameTopUI = m_euTopUI;
    // Before the touches of the frame are dispatched, so a screen a tap opens waits for the next.
    engine::Handle<UIMgr> self(this);
    m_iFrameHook = engine::Engine::AddHook(
        engine::FramePhase::Input,
        [self] {
            if (UIMgr* mgr = self.Get()) {
                mgr->m_euFrameTopUI = mgr->m_euTopUI;
                mgr->m_bBackKeyTaken = false;
            }
        },
        -1);
}

void UIMgr::OnDestroy() {
    // The engine holds the hook by its id, so it is removed by hand; zeroing the id afterwards
    // keeps a repeated call from removing anything twice.
    if (m_iFrameHook) engine::Engine::RemoveHook(m_iFrameHook);
    m_iFrameHook = 0;
    MonoBaseSingleton<UIMgr>::OnDestroy();
}

void UIMgr::Register() {
    engine::TypeBuilder<UIMgr>("UIMgr")
        .Attr("m_prefabDialogUI", &UIMgr::m_prefabDialogUI)
        .Attr("m_prefabMiniMapUI", &UIMgr::m_prefabMiniMapUI)
        .Attr("m_prefabAttackEffectPanel", &UIMgr::m_prefabAttackEffectPanel)
        .Attr("m_prefabTransitionUI", &UIMgr::m_prefabTransitionUI);
    // For the script runner: the top screen by name ("none" outside scenes with a manager).
    engine::Probes::Set("top_screen", [] {
        UIMgr* mgr = UIMgr::GetInstance();
        return mgr ? EnumToString(mgr->m_euTopUI) : std::string("none");
    });
}

// The level end: the one road from a running level to its result screen.
void UIMgr::ActiveEndUI(bool isFailed, float delayShowUITime) {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_survive_level) {
        if (NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get()) level->Pause();
    } else {
        // Survival mode has no failed end: whatever the caller passes, the result is saved at once
        // and EndLevel opens the success screen.
        isFailed = false;
    }
    GameMgr* mgr = GameMgr::GetInstance();
    // A level ends once, however many of its roads (the last task, the kill-cam, a late report)
    // report it: a second call opens no second result screen and saves no second result.
    const bool alreadyEnded = IsLevelEnded();
    // The screens give way first: the pause screen, the map and a conversation resume the level as
    // they close, and the end comes after them.
    GiveWayToLevelEnd(false);
    // Written on repeated calls too, because the screens that gave way just above may have resumed
    // the level and with that changed its state.
    if (mgr) mgr->m_euGameState = EuGameState::eu_end;
    // A win under the revive offer: the offer goes first, so the result screen lies on top.
    if (engine::GameObject* offer = GetUIInstance(EuUIType::eu_revive_ui); offer && offer->activeSelf())
        InactiveReviveUI();
    // The two checks cover different spans. The coroutine flag holds from the first call until
    // EndLevel finishes, also in a scene without a GameMgr; alreadyEnded holds as long as the
    // state was eu_end when this call began. The steps above may run again on a repeated call,
    // while the counter, the save and the routine below must not.
    if (isExecuteEndCoroutine || alreadyEnded) return;
    if (mgr) mgr->StopAudio(EuAudioType::eu_trigger_warning);
    if (ControlUI* hud = ControlUI::GetInstance()) hud->StopJoyOperate();
    ++g_iFailedCounter;
    // A win is kept from the moment it is won, whatever becomes of the screen that shows it.
    if (!isFailed) LevelResult::SaveOnLevelEnd();
    isExecuteEndCoroutine = true;
    StartCoroutine(EndLevel(isFailed, delayShowUITime));
}

// Shows the result once the delay is over. The HUD is hidden first, so KeepOverDisplay then finds
// the display inactive and leaves the result screen's depth alone. Audio is paused and GameEnd is
// called before the result screen is made.
engine::Routine UIMgr::EndLevel(bool isFailed, float delayShowUITime) {
    co_await engine::WaitForSeconds(delayShowUITime);
    InactiveControlUI();
    if (GameMgr* mgr = GameMgr::GetInstance()) {
        mgr->PauseAudio();
        mgr->GameEnd();
    }
    if (isFailed) {
        GameDataMgr* data = GameDataMgr::GetInstance();
        // One true condition is enough to pick the first failed template. With level 5 or higher
        // unlocked and no upgrade guide due, the counter decides: 3 % 2 = 1 picks it, while 4 % 2
        // = 0 picks the other. ActiveEndUI raises the counter for wins as well, so the two need
        // not alternate from one loss to the next.
        bool toStore = GuideProgressMgr::GetInstance()->GetCurGuideInFailedUI() ==
                           GuideProgressMgr::EuFailedGuid::eu_upgrade ||
                       data->GetUnlockLevelId() <= 4 || g_iFailedCounter % 2 == 1;
        ActiveFailedUI(toStore);
    } else {
        ActiveSuccessUI();
        AdsManager* ads = AdsManager::GetInstance();
        ads->ShowBannerBottomLeft();
        ads->ShowBannerBottomRight();
        ads->ShowBannerTop();
        ads->ShowInterstitial();
    }
    // Cleared after the result screen is open; from here on a repeated end is turned away by the
    // eu_end state.
    isExecuteEndCoroutine = false;
}

void UIMgr::ActiveSuccessUI() {
    OpenUI(EuUIType::eu_success_ui);
}

// Goes round OpenUI because two templates share one screen type, and a reused copy or cached
// template could be the wrong one of the two. Each call makes a new copy and stores it under
// eu_failed_ui, where GetUIInstance and CloseUI find it. The trace line and the depth check that
// OpenUI would have done are therefore repeated here.
void UIMgr::ActiveFailedUI(bool toStore) {
    TraceScreen("open", EuUIType::eu_failed_ui);
    const std::shared_ptr<engine::Prefab> prefab =
        LoadUIPrefab(toStore ? "UI/FailedPanel" : "UI/FailedPanel2");
    engine::GameObject* go = CloneUI(prefab);
    m_dictUIInstance[EuUIType::eu_failed_ui] = go;
    if (prefab) KeepOverDisplay(go, GetUIInstance(EuUIType::eu_control_ui), prefab->path());
}
