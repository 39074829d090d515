// The display's buttons and keys: binding, the touch handlers, the stick, the cool-downs and pause.
#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/input/FingerGesture.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

namespace {

// Local rest position of the stick, where StopJoyOperate puts it back after a release.
const engine::Vector3 kJoystickHome{-40, -15, 0};

// False when no GameMgr exists, so look-around drags, the pause screen and the full-screen map are
// refused without one.
bool IsRunning() {
    GameMgr* mgr = GameMgr::GetInstance();
    return mgr && mgr->m_euGameState == EuGameState::eu_running;
}

// Not the opposite of IsRunning. With no GameMgr, or in a state other than these three, both
// answer false: CanOperate then lets a press through while OnDealBack still refuses.
bool IsPausedOrEnded() {
    GameMgr* mgr = GameMgr::GetInstance();
    return mgr && (mgr->m_euGameState == EuGameState::eu_pause || mgr->m_euGameState == EuGameState::eu_end);
}

// Shown: an untaught button keeps its object but hides its widgets.
bool Shown(engine::GameObject* button) {
    // activeInHierarchy also covers a hidden parent. A button without a UIWidget has nothing to
    // hide, so being active is enough to count as shown.
    if (!button || !button->activeInHierarchy()) return false;
    auto* widget = button->GetComponent<engine::UIWidget>();
    return !widget || widget->isActiveAndEnabled();
}

// Whether a drag on the look-around area turns the camera. A finger counts as on the area when
// anything under it is a piece of the area; the pieces lie beside the buttons, never under them, so a
// finger holding attack or sprint is not on the area. A resting finger on the area stops the turn;
// two on it are a pinch.
bool LookAroundTurns(bool stickHeld, int layerMask) {
    CameraFollow* camera = CameraFollow::GetInstance();
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    // With the stick held, or with fewer than two touches, no hit test is made. An empty touch
    // list also gets true here, so a drag that comes without touches can still turn the camera.
    if (stickHeld || touches.size() < 2) {
        if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Stationary) {
            if (camera) camera->StopChangeView();
            return false;
        }
        return true;
    }
    // Counts hits on the area across the touches. One finger sliding on it while another holds
    // attack gives 1, so the drag still turns the camera.
    int onArea = 0;
    for (const engine::Touch& touch : touches) {
        if (std::isnan(touch.position.x) || std::isnan(touch.position.y)) continue;
        for (engine::GameObject* hit : engine::UIEventSystem::HitAll(touch.position, layerMask)) {
            if (hit->name() != "SlideScreen") continue;
            if (touch.phase == engine::TouchPhase::Stationary) {
                if (camera) camera->StopChangeView();
                return false;
            }
            ++onArea;
        }
    }
    // Only a count of exactly 2 holds the turn back. A count of 0 passes too, since the drag
    // itself has already come from the area's own handler.
    return onArea != 2;
}

}  // namespace

// Matches the root's direct children against the table and hands each match to InitBtnObject with
// its sign and tween flag, then looks up the icons, labels and shades the update methods write to.
// A part that is not found stays empty, and the methods using it test for that.
void ControlUI::BindButtons() {
    engine::Transform* root = transform();
    struct Row {
        const char* name;
        int sign;
        bool tween;
    };
    // The names must equal the scene objects' names exactly. A child without a row here is not
    // bound by this loop, and a sign without a case in ClickSign falls through to its default.
    static constexpr Row kButtons[] = {
        {"SlideScreen", UISign::CONTROL_UI_CHANGE_VIEW, false},
        {"BtnAttack", UISign::CONTROL_UI_ATTACK, true},
        {"BtnACC", UISign::CONTROL_UI_ACC, true},
        {"JoystickArea", UISign::CONTROL_UI_JOYSTICKAREA, false},
        {"BtnShiftAttack", UISign::CONTROL_UI_SHIFT_ATTACK, true},
        {"BtnAction", UISign::CONTROL_UI_ACTION, true},
        {"BtnAction2", UISign::CONTROL_UI_ACTION2, true},
        {"BtnTool1", UISign::CONTROL_UI_TOOL1, true},
        {"BtnTool2", UISign::CONTROL_UI_TOOL2, true},
        {"BtnTool3", UISign::CONTROL_UI_TOOL3, true},
        {"SpriteMoveType", UISign::CONTROL_UI_MOVE_TYPE, true},
        {"BtnPause", UISign::CONTROL_UI_BTN_PAUSE, true},
        {"BtnMiniMap", UISign::CONTROL_UI_MINIMAP, false},
    };
    // Every direct child is bound by its name: the look-around area is several pieces of one name.
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* obj = root->GetChild(i)->gameObject();
        // The row names are all different, so a child matches at most one row. Several children
        // may match the same row, and each of them is then bound to the same sign.
        for (const Row& row : kButtons)
            if (obj->name() == row.name) InitBtnObject(obj, row.sign, row.tween);
    }
    if (engine::GameObject* attack = _objAttack.Get()) {
        if (engine::GameObject* icon = DirectChild(attack->transform(), "Sprite"))
            _spriteAttackIcon = icon->GetComponent<engine::UISprite>();
        if (engine::GameObject* count = DirectChild(attack->transform(), "LabelCount")) {
            _labBulletCount = count->GetComponent<engine::UILabel>();
            // Blank until UpdateBulletCount writes the first real number.
            if (engine::UILabel* lab = _labBulletCount.Get()) lab->SetText("");
        }
    }
    if (engine::GameObject* move = _objMoveType.Get())
        if (engine::GameObject* icon = DirectChild(move->transform(), "SpriteMoveIcon"))
            _spriteMoveType = icon->GetComponent<engine::UISprite>();
    _objAction2 = DirectChild(root, "BtnAction2");
    _objPause = DirectChild(root, "BtnPause");
    m_spriteAttackShade = ShadeOf(Descendant(root, "AttackShadow"));
    m_spriteAccShadow = ShadeOf(Descendant(root, "AccShadow"));
    m_spriteMoveTypeShadow = ShadeOf(Descendant(root, "MoveTypeShadow"));
    // A fill of 1 covers the whole button and 0 uncovers it, so the buttons start out with no
    // cool-down showing.
    for (engine::UISprite* shade :
         {m_spriteAttackShade.Get(), m_spriteAccShadow.Get(), m_spriteMoveTypeShadow.Get()})
        if (shade) shade->SetFillAmount(0);
    // The sprint starts with its full allowance. TouchSign spends it while the button is held, and
    // ResetACCDurationTime fills it up again.
    _fACCRemainTime = kFullAccTime;
}

// Takes null, so a shade the lookup did not find ends as an empty handle instead of a crash here.
engine::UISprite* ControlUI::ShadeOf(engine::GameObject* obj) const {
    return obj ? obj->GetComponent<engine::UISprite>() : nullptr;
}

// May be null, and each caller picks its own fallback: CanOperate allows the press, OnAttackBtn
// takes a cool-down of 0, UpdateMoveType shows the walking icon.
PlayerMgr* ControlUI::Player() const {
    return PlayerMgr::GetInstance();
}

// True only while the tutorial is unfinished and stands at this very step. If either store is
// missing the answer is false, so the lesson gates fall away and no lesson is ended.
bool ControlUI::IsGuideStep(EuGudie step) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    GuideProgressMgr* guides = GuideProgressMgr::GetInstance();
    return data && guides && !data->IsFinishedTutorial() && guides->GetCurGuide() == step;
}

// While this step is current, attack, roll and sprint, weapon switch, move type and the props are
// refused. The action, pause and map buttons do not ask it.
bool ControlUI::IsGuide14Blocking() {
    return IsGuideStep(EuGudie::eu_sneak_kill_control_ui);
}

// The common gate of ClickSign and TouchSign. BeginTouchSign and LeaveSign do not ask it, so a
// finger lifted during a pause or after the player's death still stops the sprint, the camera and
// the stick.
bool ControlUI::CanOperate() const {
    if (IsPausedOrEnded()) return false;
    if (UIMgr* ui = UIMgr::GetInstance(); ui && ui->IsExecutingEndCoroutine()) return false;
    PlayerMgr* player = Player();
    // Without a player there is no health, hold or animation to ask about, so the press goes
    // through and the handlers deal with the missing player themselves.
    if (!player) return true;
    if (player->GetHP() <= 0) return false;
    // A cabinet search or a door holds the player: his buttons wait until it gives him back.
    if (player->GetCurAttackInterface() == EuAttackInterface::eu_no_input) return false;
    // An action animation or a grenade throw has to play out first; a new press in the middle of
    // it is dropped, not queued.
    if (AnimControl* anim = player->GetAnimControl())
        if (anim->IsPlayOperateAnim() || anim->IsPlayingAnim(EuCharacterAnim::eu_grenade_attack))
            return false;
    return true;
}

// The button only supplies its sign. Keeping the work in ClickSign lets the keyboard run the same
// code without a BaseButton; the touch, begin and leave handlers are split the same way.
void ControlUI::OnBtnClick(BaseButton* obj) {
    ClickSign(obj->m_iSign);
}

// Carries out a finished tap, from a finger or a key. The cool-down tests sit in the cases and not
// at the top, because each button keeps its own.
void ControlUI::ClickSign(int sign) {
    if (!CanOperate()) return;
    // Roll, sprint and attack stamps use realtimeSinceStartup, while the weapon switch uses
    // Time::time(). Stamps of the two clocks must not be compared with each other.
    const float now = engine::Time::realtimeSinceStartup();
    switch (sign) {
        case UISign::CONTROL_UI_CHANGE_VIEW:
            SetSelectedCharacter();
            break;
        case UISign::CONTROL_UI_ATTACK:
            if (!IsGuide14Blocking()) OnAttackBtn();
            break;
        case UISign::CONTROL_UI_ACC:
            // A tap rolls only if the press was shorter than kRollPressTime; a longer one belongs
            // to TouchSign, which sprints. The two tests leave no overlap, so one press cannot be
            // a roll and a sprint at the same moment.
            if (IsGuide14Blocking() || now <= _fAccBtnCDEndTime ||
                now - _fBeginTouchAccTime >= kRollPressTime)
                break;
            if (IsGuideStep(EuGudie::eu_both_joystick_fastrun_control_ui)) EndGuide();
            // The button cools down only when the player really rolls; with no player it counts as a roll.
            if (PlayerMgr* player = Player(); player && !player->RollFront()) break;
            // LeaveSign reads this flag too, but it also asks for a long press, so a roll does not
            // get the sprint's cool-down on top of its own.
            _bValidOperateAccBtn = true;
            ResetACCDurationTime(m_fRollFrontCDTime);
            break;
        case UISign::CONTROL_UI_SHIFT_ATTACK:
            if (IsGuide14Blocking() || engine::Time::time() <= m_fShiftAttackEndTime) break;
            PlayAudio(EuAudioType::eu_click_btn);
            EndShiftAttackTypeGuide();
            if (PlayerMgr* player = Player()) {
                // ShiftWeapon returns how long the next switch must wait. With 0.5 returned at
                // time 10, further switches are refused up to and including 10.5.
                m_fShiftAttackEndTime = engine::Time::time() + player->ShiftWeapon();
                // Has to follow ShiftWeapon, because it reads the player's attack type to choose
                // the icon and the bullet label.
                UpdateAttackType();
            }
            break;
        case UISign::CONTROL_UI_ACTION:
            ClickActionBtn();
            break;
        case UISign::CONTROL_UI_TOOL1:
            UseProp(0);
            break;
        case UISign::CONTROL_UI_TOOL2:
            UseProp(1);
            break;
        case UISign::CONTROL_UI_TOOL3:
            UseProp(2);
            break;
        case UISign::CONTROL_UI_MOVE_TYPE:
            if (IsGuide14Blocking()) break;
            if (IsGuideStep(EuGudie::eu_sneak_move_control_ui)) EndGuide();
            if (PlayerMgr* player = Player()) player->ChangeMoveType();
            // Read back after ChangeMoveType, so the icon shows the state the player is really in,
            // even if he did not change it.
            UpdateMoveType();
            PlayAudio(EuAudioType::eu_click_btn);
            break;
        case UISign::CONTROL_UI_BTN_PAUSE:
            PlayAudio(EuAudioType::eu_click_btn);
            OnDealBack();
            break;
        case UISign::CONTROL_UI_MINIMAP:
            // The full-screen map pauses the level until its own tap closes it.
            if (m_bShowGuide || !IsRunning()) break;
            PlayAudio(EuAudioType::eu_click_btn);
            if (UIMgr* ui = UIMgr::GetInstance()) ui->ActiveMiniMapUI();
            break;
        default:
            break;
    }
}

// Both a tap and a hold end up here. The end time is what spaces out the attacks, so a held button
// strikes again as soon as the cool-down has passed.
void ControlUI::OnAttackBtn() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now > m_fAttackEndTime) {
        // The player's attack gives the cool-down, 0 when it was refused.
        PlayerMgr* player = Player();
        // A refused attack gives 0, which puts the end time at now, so the next later call may try
        // again. With 0.8 returned at 20, the following attack needs a time past 20.8.
        const float d = player ? player->Attack() : 0;
        m_fAttackEndTime = now + d;
        m_fAttackBtnCDTime = d;
        // The shade starts only for a real cool-down. DrainShades uses m_fAttackBtnCDTime as its
        // length, so that must be set along with the flag.
        if (d > 0) {
            m_bFillAttackShade = true;
            if (engine::UISprite* shade = m_spriteAttackShade.Get()) shade->SetFillAmount(1);
        }
    }
    // Outside the cool-down test: pressing the button is what the lesson asks for, whether or not
    // the attack came off.
    if (IsGuideStep(EuGudie::eu_melee_attack_control_ui)) EndGuide();
}

void ControlUI::OnBtnTouch(BaseButton* obj) {
    TouchSign(obj->m_iSign);
}

// The hold handler, for attack and sprint only. It expects one call per frame while the button is
// down, since the sprint allowance is counted in frame times.
void ControlUI::TouchSign(int sign) {
    if (!CanOperate()) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (sign == UISign::CONTROL_UI_ATTACK) {
        if (!IsGuide14Blocking()) OnAttackBtn();
    } else if (sign == UISign::CONTROL_UI_ACC) {
        // The opening kRollPressTime of a press does nothing here, which leaves room for it to
        // turn out a tap and roll instead.
        if (IsGuide14Blocking() || now <= _fAccBtnCDEndTime || now - _fBeginTouchAccTime <= kRollPressTime)
            return;
        // Each call takes one frame's time off the allowance. At 0.05 s a frame, 20 calls use up
        // one second of sprint.
        _fACCRemainTime -= engine::Time::deltaTime();
        PlayerMgr* player = Player();
        // Once the allowance is spent, holding on does not bring the sprint back. It is refilled
        // by ResetACCDurationTime, which LeaveSign calls on release because the flag below was set
        // by the earlier frames.
        if (_fACCRemainTime <= 0) {
            if (player) player->EndAccRun();
            return;
        }
        if (IsGuideStep(EuGudie::eu_both_joystick_fastrun_control_ui)) EndGuide();
        if (player) player->AccRun();
        // Tells LeaveSign that this press really sprinted, so that a press refused throughout
        // costs no cool-down.
        _bValidOperateAccBtn = true;
    }
}

void ControlUI::OnBtnBeginTouch(BaseButton* obj) {
    BeginTouchSign(obj->m_iSign);
}

void ControlUI::BeginTouchSign(int sign) {
    if (sign == UISign::CONTROL_UI_JOYSTICKAREA) {
        // While the look-around lesson is on, the stick is not taken. OnBtnDrag clears this flag
        // once the player has turned the view.
        if (m_bActiveChangeViewGuide) return;
        m_bJoystickHeld = true;
        // The axis is cleared before PressJoystick, so a new press does not begin with the
        // direction of the last one.
        m_vtJoystickAxis = {};
        PressJoystick();
        if (IsGuideStep(EuGudie::eu_joystick_control_ui)) EndGuide();
    } else if (sign == UISign::CONTROL_UI_ACC) {
        // Starts the clock that separates a tap from a hold. ClickSign, TouchSign and LeaveSign
        // all measure from this stamp, so this must run before any of them for the same press.
        _bValidOperateAccBtn = false;
        _fBeginTouchAccTime = engine::Time::realtimeSinceStartup();
    }
}

void ControlUI::OnBtnLeave(BaseButton* obj) {
    LeaveSign(obj->m_iSign);
}

void ControlUI::LeaveSign(int sign) {
    CameraFollow* camera = CameraFollow::GetInstance();
    switch (sign) {
        case UISign::CONTROL_UI_CHANGE_VIEW:
            if (camera) camera->StopChangeView();
            break;
        case UISign::CONTROL_UI_ATTACK:
            if (camera) camera->StopShake();
            break;
        case UISign::CONTROL_UI_ACC:
            // Both conditions are needed: the length rules out a roll, and the flag rules out a
            // long press during a cool-down or a lesson, where no sprint took place.
            if (engine::Time::realtimeSinceStartup() - _fBeginTouchAccTime > kRollPressTime &&
                _bValidOperateAccBtn) {
                // Refills the allowance and starts the sprint's cool-down together, however little
                // of the sprint was used.
                ResetACCDurationTime(m_fQuickRunCDTime);
                if (PlayerMgr* player = Player()) player->EndAccRun();
            }
            break;
        case UISign::CONTROL_UI_JOYSTICKAREA:
            StopJoyOperate();
            break;
        default:
            break;
    }
}

void ControlUI::OnBtnDrag(BaseButton* obj, engine::Vector2 delta) {
    // The stick itself lets go when dragged during a pause.
    if (obj->m_iSign == UISign::CONTROL_UI_JOYSTICKAREA) {
        DragJoystick(delta);
        return;
    }
    if (!IsRunning()) return;
    if (obj->m_iSign == UISign::CONTROL_UI_CHANGE_VIEW) {
        // Comes before the turn test, so a drag lets go of the stared-at target even when the
        // camera is not allowed to turn.
        StopStareTarget();
        // A finger gesture that is already moving has the camera to itself; the drag must not turn
        // the view at the same time.
        if (!(m_oFingerGesture && m_oFingerGesture->IsMoving()) &&
            LookAroundTurns(m_bJoystickHeld, layerUImask)) {
            if (CameraFollow* camera = CameraFollow::GetInstance()) camera->ChangeView(delta.x, delta.y);
            // Only a drag that passed the turn test finishes this lesson. Clearing the flag gives
            // the stick back, to the finger through BeginTouchSign and to the walk keys through
            // StickReachable.
            if (IsGuideStep(EuGudie::eu_changeview_control_ui)) {
                EndGuide();
                m_bActiveChangeViewGuide = false;
            }
        }
        // Any look-around drag takes the selection mark off the last attacked character, whether
        // or not the view turned.
        if (PlayerMgr* player = Player())
            if (AIController* target = player->m_oLastAttackControl.Get()) target->SelectedFlag(false);
    }
}

// Lets go of the stick, clears its direction and centres it. With m_bJoystickHeld false,
// LookAroundTurns goes back to counting two fingers on the area as a pinch.
void ControlUI::StopJoyOperate() {
    ReleaseJoystick();
    m_bJoystickHeld = false;
    m_vtJoystickAxis = {};
    if (engine::GameObject* stick = _objJoystick.Get()) stick->transform()->SetLocalPosition(kJoystickHome);
}

// Refills the sprint in any case, but starts a cool-down only for a t above 0. With 0 or less, an
// earlier end time and its shade are left as they were.
void ControlUI::ResetACCDurationTime(float t) {
    _fACCRemainTime = kFullAccTime;
    if (t <= 0) return;
    m_bFilling = true;
    // The length DrainShades divides by, so it must match the t used for the end time below, or
    // the shade would not keep step with the button.
    _fCDDurationTime = t;
    if (engine::UISprite* shade = m_spriteAccShadow.Get()) {
        shade->SetEnabled(true);
        shade->SetFillAmount(1);
    }
    // This stamp is what refuses the button. The shade above only pictures it, so the cool-down
    // works without a shade too.
    _fAccBtnCDEndTime = engine::Time::realtimeSinceStartup() + t;
}

// Shared by the pause button and the back key. It opens the pause screen but does not close it,
// since IsRunning is already false while the level is paused.
void ControlUI::OnDealBack() {
    if (m_bShowGuide || !IsRunning()) return;
    PlayerMgr* player = Player();
    // A dead player cannot pause; a missing one does not prevent it.
    if (player && player->GetHP() <= 0) return;
    if (UIMgr* ui = UIMgr::GetInstance()) ui->ActivePauseUI();
}

// True when the display takes clicks and no dim covers obj. Lifts is reached only when a lesson
// exists and is dimming, so the null lesson is already dealt with on the left of the test.
bool ControlUI::Reaches(const engine::GameObject* obj) const {
    if (!IsDealClickEvent()) return false;
    const TutorialUI* lesson = TutorialUI::GetInstance();
    return !(lesson && lesson->IsDimming()) || lesson->Lifts(obj);
}

bool ControlUI::StickReachable() const {
    return Reaches(_objJoystickArea.Get()) && !m_bActiveChangeViewGuide;
}

// With no display there is nothing that could cover the stick, so the answer is yes.
bool ControlUI::StickAnswers() {
    const ControlUI* hud = GetInstance();
    return !hud || hud->StickReachable();
}

// Shown comes first because it turns away a null button before Reaches passes it on to the lesson.
bool ControlUI::KeyReaches(engine::GameObject* button) const {
    return Shown(button) && Reaches(button);
}

void ControlUI::KeyboardControl() {
    using engine::Input;
    using engine::KeyCode;
    // Like a button, a key answers only where a finger could tap its button. R switches the weapon on
    // every platform, through the switch button's cool-down.
    if (Input::GetKeyUp(KeyCode::R) && KeyReaches(_objShiftAttack.Get()))
        ClickSign(UISign::CONTROL_UI_SHIFT_ATTACK);
    // Android goes no further than the weapon key; the button keys and walk keys below serve the
    // other platforms.
    if (engine::Application::platform() == engine::RuntimePlatform::Android) return;
    // Before the player test, so the pause key works in a scene without a player.
    if (IsDealClickEvent()) ButtonKeys();
    PlayerMgr* player = Player();
    if (!player) return;
    // The walk keys walk where a finger could hold the stick: held keys stop the walk once when a
    // screen or a lesson's dim comes over it, as a released stick does.
    if (!StickReachable()) {
        // m_bKeyWalking remembers that the keys started the walk. Without it EndMove would be sent
        // on every frame that the stick is covered.
        if (m_bKeyWalking) player->EndMove();
        m_bKeyWalking = false;
        return;
    }
    // Opposite keys do not cancel out: A wins over D, and W over S. W with D gives {1, 1}, handed
    // to BeginMove as it is.
    const float x = Input::GetKey(KeyCode::A) ? -1.0f : Input::GetKey(KeyCode::D) ? 1.0f : 0.0f;
    const float y = Input::GetKey(KeyCode::W) ? 1.0f : Input::GetKey(KeyCode::S) ? -1.0f : 0.0f;
    constexpr KeyCode kMoveKeys[] = {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D};
    bool down = false, up = false;
    for (KeyCode k : kMoveKeys) {
        down = down || Input::GetKeyDown(k);
        up = up || Input::GetKeyUp(k);
    }
    // Sent only on the frame a walk key goes down, and before BeginMove, while BeginMove repeats
    // for as long as a key is held.
    if (down) player->SetPlayerForward();
    // Letting go of W while D is still down gives x = 1, so the walk goes on in the new direction.
    // EndMove needs a key released and none left held.
    m_bKeyWalking = x != 0 || y != 0;
    if (m_bKeyWalking)
        player->BeginMove({x, y});
    else if (up)
        player->EndMove();
}

void ControlUI::ButtonKeys() {
    using engine::Input;
    using engine::KeyCode;
    // The desktop's keys for the buttons run the same handlers, gates and cool-downs as a finger, and
    // only while a finger could reach the button (an untaught one is hidden, a lesson's dim covers all
    // but what it lifts).
    if (Input::GetKey(KeyCode::J) && KeyReaches(_objAttack.Get())) TouchSign(UISign::CONTROL_UI_ATTACK);
    if (Input::GetKeyUp(KeyCode::E) && KeyReaches(_objAction.Get())) ClickSign(UISign::CONTROL_UI_ACTION);
    // The keys first: whether the button is up is the dearer question.
    const bool sprintKeys = Input::GetKeyDown(KeyCode::Space) || Input::GetKey(KeyCode::LeftShift);
    if (sprintKeys && KeyReaches(_objSprint.Get())) {
        // Space plays a whole tap within one frame. Begin stamps the time, so click sees almost no
        // hold and rolls, and leave finds the press too short to add the sprint's cool-down.
        if (Input::GetKeyDown(KeyCode::Space)) {
            BeginTouchSign(UISign::CONTROL_UI_ACC);
            ClickSign(UISign::CONTROL_UI_ACC);
            LeaveSign(UISign::CONTROL_UI_ACC);
        }
        // Begin must run before the hold call of the same frame, or TouchSign would measure from
        // the previous press and could sprint at once.
        if (Input::GetKeyDown(KeyCode::LeftShift)) BeginTouchSign(UISign::CONTROL_UI_ACC);
        if (Input::GetKey(KeyCode::LeftShift)) TouchSign(UISign::CONTROL_UI_ACC);
    }
    // A sprint ends on release even when the button hid meanwhile.
    if (Input::GetKeyUp(KeyCode::LeftShift)) LeaveSign(UISign::CONTROL_UI_ACC);
    constexpr KeyCode kPropKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3};
    constexpr int kPropSigns[] = {UISign::CONTROL_UI_TOOL1, UISign::CONTROL_UI_TOOL2,
                                  UISign::CONTROL_UI_TOOL3};
    // The index ties key, sign and slot together: Alpha2 is i = 1, which sends CONTROL_UI_TOOL2
    // and so uses slot 1. The three arrays have to keep the same order.
    for (int i = 0; i < 3; ++i)
        if (Input::GetKeyUp(kPropKeys[i]) && KeyReaches(_objProps[i].Get())) ClickSign(kPropSigns[i]);
    if (Input::GetKeyUp(KeyCode::P) && KeyReaches(_objPause.Get())) ClickSign(UISign::CONTROL_UI_BTN_PAUSE);
}

// Draws the icon from the player's current state and keeps none of its own, so it can be called at
// any time. The two pictures differ in shape, so name and size are changed together.
void ControlUI::UpdateMoveType() {
    engine::UISprite* icon = _spriteMoveType.Get();
    if (!icon) return;
    PlayerMgr* player = Player();
    if (!player || player->IsNormalMove()) {
        icon->SetSpriteName("Game_XingZou");
        icon->SetDimensions(22, 58);
    } else {
        SetSquatShow();
    }
}

void ControlUI::SetSquatShow() {
    engine::UISprite* icon = _spriteMoveType.Get();
    if (!icon) return;
    icon->SetSpriteName("Game_QianXing");
    icon->SetDimensions(50, 50);
}

// Any type other than melee counts as ranged. With no player the melee icon is drawn and the
// bullet label is switched off.
void ControlUI::UpdateAttackType() {
    PlayerMgr* player = Player();
    const bool ranged = player && player->m_euAttackType != EuAttackType::eu_melee_attack;
    if (engine::UILabel* lab = _labBulletCount.Get()) {
        lab->SetEnabled(ranged);
        if (ranged) UpdateBulletCount();
    }
    if (engine::UISprite* icon = _spriteAttackIcon.Get())
        icon->SetSpriteName(ranged ? "Game_ZiDan" : "Game_QuanTou");
}

void ControlUI::UpdateBulletCount() {
    engine::UILabel* lab = _labBulletCount.Get();
    PlayerMgr* player = Player();
    if (!lab || !player) return;
    const int count = player->GetRemainBulletCount();
    // A count of -1 is drawn as no text at all, while 0 is drawn as "0".
    lab->SetText(count == -1 ? std::string() : std::to_string(count));
}

// Empties the sprint and attack shades by frame time. They are display only: the buttons are
// released by their end times, not by a fill reaching 0.
void ControlUI::DrainShades() {
    const float dt = engine::Time::deltaTime();
    auto drain = [dt](bool& running, float length, engine::UISprite* shade) {
        if (!running) return;
        float fill = shade ? shade->fillAmount() : 0;
        // With a length of 2 and frames of 0.5, each call takes off 0.25, so a full shade is empty
        // after four calls. A length of 0 empties it at once and avoids dividing by zero.
        fill = length > 0 ? fill - dt / length : 0;
        if (fill <= 0) {
            fill = 0;
            running = false;
        }
        if (shade) shade->SetFillAmount(fill);
    };
    drain(m_bFilling, _fCDDurationTime, m_spriteAccShadow.Get());
    drain(m_bFillAttackShade, m_fAttackBtnCDTime, m_spriteAttackShade.Get());
}

void ControlUI::Update() {
    // The level is ending: keys, shades and the pinch stand still until the result screen.
    if (UIMgr* ui = UIMgr::GetInstance(); ui && ui->IsExecutingEndCoroutine()) return;
    // The back key waits with the pause button under a lesson's dim.
    if (InputAndroidEscape() && Reaches(_objPause.Get())) OnDealBack();
    // Keys come before the shades and prop cool-downs, so a cool-down started by a key already
    // begins to run down in the same frame.
    KeyboardControl();
    WarningPulse();
    DrainShades();
    UpdatePropCDs();
    PollPinch();
    UpdateHealth();
    FollowLockedTarget();
}
