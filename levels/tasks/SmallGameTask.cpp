/*
 * Polls the player's position to raise or withdraw the action button, whose press opens the
 * mini-game and routes its result to the derived task. TriggerTask must run again before a game
 * that was shown can be offered anew, unless a derived class changes IsOfferClosed.
 */
#include "levels/tasks/SmallGameTask.h"

#include "foundation/screens/UIMgr.h"
#include "hud/display/ControlUI.h"

SmallGameTask::SmallGameTask(EuStepTaskType type, const engine::Vector3& pos, EuSmallGameType gameType,
                             float rangeSquare)
    : StepTask(type, pos), m_euGameType(gameType), m_fRangeSquare(rangeSquare) {}

void SmallGameTask::TriggerTask(SceneTaskCompleteState* state) {
    StepTask::TriggerTask(state);
    m_bHasShowSmallGame = false;
    m_bActiveTriggerBtn = false;
    SetUpTrigger(state);
}

bool SmallGameTask::UpdateTaskState() {
    if (IsOfferClosed()) return m_bCompleteTask;
    ControlUI* hud = ControlUI::GetInstance();
    if (InRange(m_fRangeSquare)) {
        // The flag limits the HUD calls to changes: one when the offer begins, one when it ends,
        // none in the updates between.
        if (!m_bActiveTriggerBtn && MayOffer()) {
            m_bActiveTriggerBtn = true;
            if (hud)
                hud->ActiveActionBtn(EuActionType::eu_act_smallgame, Guarded([this] { OpenSmallGame(); }));
        }
    } else if (m_bActiveTriggerBtn) {
        m_bActiveTriggerBtn = false;
        if (hud) hud->InactiveActionBtn();
    }
    return m_bCompleteTask;
}

void SmallGameTask::OpenSmallGame() {
    // Closes the offer from the next update on, whether the game is won or lost.
    m_bHasShowSmallGame = true;
    if (UIMgr* ui = UIMgr::GetInstance())
        ui->ActiveSmallGame(m_euGameType, Guarded([this](bool isSuccess) { OnSmallGameResult(isSuccess); }));
}
