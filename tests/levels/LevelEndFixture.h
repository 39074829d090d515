#pragma once
// A story level played to its end in the dormitory on fixture files: the screens as a finger finds
// them, the clock's last second, the player's death and the end screens' ways out.
#include <algorithm>
#include <string>

#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/input/Joystick.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/LevelDataFixture.h"
#include "levels/NormalModeLevel.h"
#include "menus/levelselect/SelectLevelUI.h"

class LevelEndTest : public LevelDataTest {
  protected:
    // A fresh player with every lesson seen, the failed screen's too, and `goldBars` for revives.
    void NewPlayer(int goldBars) {
        engine::Prefs::Close();  // the last case's save in flight lands before its folder goes
        UseSavedProgress();
        GameDataMgr::ResetInstance();
        TeachEveryControl();
        GuideProgressMgr::GetInstance()->SaveFailedGuideProgress();
        GameDataMgr::GetInstance()->SetGoldBar(goldBars);
    }

    // Story level `id` (1 unless given) in the dormitory, from the display file `display`.
    void StartLevel(const std::string& display, int id = 1) {
        const std::string level = std::to_string(id);
        LevelFile("Level_display_" + level + "_1_1", display);
        if (id != 1) LevelFile("Level_group_" + level + "_1", "prison>1>1.5>30>0>0>2>1>101\n");
        engine::Resources::ClearCache();
        SelectLevelUI::g_iCurSelectedLevelId = id;
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(id - 1);
        EnterLevelScene("DormitoryScene");
    }

    static UIMgr* Screens() { return UIMgr::GetInstance(); }
    static EuUIType Top() { return Screens() ? Screens()->m_euTopUI : EuUIType::eu_default; }
    static NormalModeLevel* Level() { return GameDataMgr::GetInstance()->m_oNormalModeLevel.get(); }
    static bool Active(EuUIType type) {
        engine::GameObject* go = Screens() ? Screens()->GetUIInstance(type) : nullptr;
        return go && go->activeInHierarchy();
    }
    static std::string HudAction() { return engine::Probes::Read("hud_action").value_or(""); }
    static bool LevelRunning() {
        GameMgr* mgr = GameMgr::GetInstance();
        return mgr && mgr->m_euGameState == EuGameState::eu_running && !LoadingUI::IsShown();
    }
    // Frames until the condition holds; false after `seconds`.
    template <typename F>
    static bool Until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frame();
        return done();
    }
    static engine::GameObject* ChildIn(engine::Component* c, const std::string& path) {
        engine::Transform* t = c ? c->transform()->Find(path) : nullptr;
        if (c && !t) t = c->transform()->FindDeep(path);
        return t ? t->gameObject() : nullptr;
    }
    static std::string ClockText() {
        engine::GameObject* go = ChildIn(ControlUI::GetInstance(), "LabelLeftTime");
        engine::UILabel* lab = go ? go->GetComponent<engine::UILabel>() : nullptr;
        return lab ? lab->text() : "";
    }
    // Right after the display's clock ticks: its next tick comes a second later.
    static void AfterAClockTick() {
        const std::string shown = ClockText();
        ASSERT_TRUE(Until([&] { return ClockText() != shown; }, 1.5f));
    }

    // Ends the level's clock at the display's next tick, as in the clock's last second.
    static void RunTheClockOut() { Level()->m_fLeftTime = 0.5f; }
    static void Kill() { PlayerMgr::GetInstance()->GetHit(EuHitWay::eu_barehand, 1e9f); }
    // Where the player stands on the floor plan (a body let go after a pause may still settle), and
    // where he faces.
    static engine::Vector3 PlayerAt() {
        engine::Vector3 p = PlayerMgr::GetInstance()->transform()->position();
        p.y = 0;
        return p;
    }
    static engine::Vector3 PlayerFacing() { return PlayerMgr::GetInstance()->transform()->forward(); }
    // Where the orbit camera is turning to: its yaw and pitch, in degrees.
    static engine::Vector2 CameraTurn() {
        CameraFollow* rig = CameraFollow::GetInstance();
        ThirdPersonFollow* orbit = rig ? rig->GetThirdPersonFollow() : nullptr;
        return orbit ? engine::Vector2{orbit->GetIdealYaw(), orbit->GetIdealPitch()} : engine::Vector2{};
    }

    // A key held for `seconds` (a frame at least), then let go for a frame.
    static void HoldKey(engine::KeyCode key, float seconds = 0) {
        engine::Input::SetKey(key, true);
        Frames(std::max(1, static_cast<int>(seconds * 60 + 0.5f)));
        engine::Input::SetKey(key, false);
        Frame();
    }
    // The arrows' lean of the stick, as the window gives it, for `seconds`.
    static void LeanStick(engine::Vector2 lean, float seconds) {
        engine::Input::SetVirtualStick(lean);
        Seconds(seconds);
        engine::Input::SetVirtualStick({});
        Frame();
    }

    // How bright the display's stick shows: a held one lights up, a released one fades.
    static float StickLight() {
        ControlUI* hud = ControlUI::GetInstance();
        Joystick* stick = hud ? hud->GetJoystick() : nullptr;
        engine::UIWidget* widget = stick ? stick->root.Get() : nullptr;
        return widget ? widget->alpha() : 0;
    }

    // Every desktop key a player might press, each held and let go; the walk keys, the arrows (as the
    // window leans the on-screen stick with them) and the arrow keys by their own codes (the camera
    // keys of the authoring scene, which a key map may name) for a quarter second each, short of the
    // offer's three: nothing may move or turn the player, turn the camera or change the top screen.
    // Without `actionKey` the action key is left out, for a lesson lifts the action button above its
    // dim for a finger to tap.
    static void PressEveryKey(const char* under, bool actionKey = true) {
        SCOPED_TRACE(std::string("keys under ") + under);
        const EuUIType top = Top();
        const engine::Vector3 at = PlayerAt();
        const engine::Vector3 facing = PlayerFacing();
        const engine::Vector2 turn = CameraTurn();
        using engine::KeyCode;
        for (KeyCode k : {KeyCode::W, KeyCode::A}) HoldKey(k, 0.25f);
        for (engine::Vector2 lean : {engine::Vector2{0, 1}, engine::Vector2{-1, 0}}) {
            const float lit = StickLight();
            engine::Input::SetVirtualStick(lean);
            Seconds(0.25f);
            EXPECT_LE(StickLight(), lit + 0.01f) << "the on-screen stick lights up";
            engine::Input::SetVirtualStick({});
            Frame();
        }
        for (KeyCode k : {KeyCode::Up, KeyCode::Left, KeyCode::Right, KeyCode::Down})
            engine::Input::SetKey(k, true);
        Seconds(0.25f);
        for (KeyCode k : {KeyCode::Up, KeyCode::Left, KeyCode::Right, KeyCode::Down})
            engine::Input::SetKey(k, false);
        Frame();
        for (KeyCode k : {KeyCode::J, KeyCode::E, KeyCode::Space, KeyCode::P, KeyCode::Alpha1, KeyCode::R}) {
            if (k == KeyCode::E && !actionKey) continue;
            HoldKey(k);
        }
        EXPECT_EQ(Top(), top);
        EXPECT_LT((PlayerAt() - at).magnitude(), 0.05f);
        EXPECT_GT(engine::Vector3::Dot(PlayerFacing(), facing), 0.999f) << "the player turned";
        EXPECT_LT((CameraTurn() - turn).magnitude(), 0.01f) << "the camera turned";
    }

    // The display answers a finger: a tap on its pause button pauses the level and the pause screen's
    // Resume hands it back; a finger held on the stick and dragged up walks the player half a metre on.
    static void FingerOnTheDisplay() {
        SCOPED_TRACE("a finger on the display");
        const std::string hud = "UIRoot/ControlUI(Clone)";
        Tap(hud + "/BtnPause");
        EXPECT_EQ(Top(), EuUIType::eu_pause_ui) << "the pause button answers";
        if (Top() == EuUIType::eu_pause_ui) Tap("UIRoot/PausePanel(Clone)/SpriteBtnResume");
        ASSERT_EQ(Top(), EuUIType::eu_control_ui);
        engine::GameObject* area = Find(hud + "/JoystickArea");
        ASSERT_NE(area, nullptr);
        std::string why;
        const engine::Vector3 at = PlayerAt();
        ASSERT_TRUE(engine::ScriptHooks::Pointer(area, engine::PointerAction::Press, {}, &why)) << why;
        Frame();
        ASSERT_TRUE(engine::ScriptHooks::Pointer(area, engine::PointerAction::Drag, {0, 80}, &why)) << why;
        Seconds(0.15f);
        ASSERT_TRUE(engine::ScriptHooks::Pointer(area, engine::PointerAction::Release, {}, &why)) << why;
        Frame();
        EXPECT_GT((PlayerAt() - at).magnitude(), 0.2f) << "the stick answers a finger";
    }

    // The success screen answers: a loot card taken, its Quit leaves for the level selection.
    void TakeACardAndQuit() {
        Tap("UIRoot/SuccessPanel(Clone)/BoxCardItem(Clone)");
        Seconds(2);
        Tap("UIRoot/SuccessPanel(Clone)/SpriteBtnQuit");
        EXPECT_TRUE(Until([] { return Top() == EuUIType::eu_select_level_ui; }, 8));
    }
};
