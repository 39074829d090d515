/*
 * Opens and closes screens through the screen manager and checks which copy exists, which screen
 * counts as the top one and what the closing leaves behind. Screens differ here: some are switched
 * off and reused, some destroyed, and one is moved aside. The later tests clone templates
 * directly, stack them under the UI root and ask the event system what a finger would hit at each
 * button. Time passes only when a test steps frames, so destruction, fades and slide-ins need a
 * Frame or Seconds call before they can be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScriptDriver.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/TransitionUI.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/CharacterSessionUI.h"
#include "hud/TutorialUI.h"
#include "levels/GameMgr.h"
#include "menus/equip/EquipUI.h"
#include "support/GameFixture.h"

// A scene with a UI root and a screen manager over the shipped screen templates.
class UIMgrTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeUIRoot();
        mgr = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
        // The manager sits on a bare object here, so this field has to be filled by hand before a
        // transition can open.
        mgr->m_prefabTransitionUI = engine::Prefab::Load("UI/TransitionPanel");
    }
    // Counts the direct children of the UI root with this name. Copies already marked destroyed
    // are left out, because they can stay attached until the frame ends. Cloned screens carry
    // "(Clone)" in their names, so callers must include it.
    static int Copies(const std::string& name) {
        int n = 0;
        for (engine::Transform* t : engine::GameObject::Find("UIRoot")->transform()->children())
            n += t->gameObject()->name() == name && !t->gameObject()->destroyed();
        return n;
    }
    // Every button of `above` that shows on screen takes the finger itself; false when none shows.
    static bool ButtonsAnswerOn(engine::GameObject* above) {
        int reached = 0;
        for (BaseButton* button : above->GetComponentsInChildren<BaseButton>()) {
            auto* collider = button->GetComponent<engine::UITouchCollider>();
            auto* widget = button->GetComponent<engine::UIWidget>();
            // A button without an enabled collider cannot be touched, so it is passed over. A
            // missing widget is accepted, but a disabled one means that the button is not drawn.
            if (!collider || !collider->isActiveAndEnabled() || (widget && !widget->isActiveAndEnabled()))
                continue;
            const engine::Vector2 p = engine::UIScriptDriver::TargetPoint(button->gameObject());
            // A button whose target point lies outside the screen cannot be reached by a finger
            // and says nothing about the stacking order.
            if (p.x < 0 || p.y < 0 || p.x > engine::Screen::width() || p.y > engine::Screen::height())
                continue;
            engine::GameObject* hit = engine::UIEventSystem::HitTop(p);
            EXPECT_NE(hit, nullptr) << button->gameObject()->name();
            if (!hit) continue;
            // Any object inside the same screen is accepted as the hit, for instance a part lying
            // over the button. Only a hit outside `above` means that another screen covers it.
            EXPECT_TRUE(hit->transform()->IsChildOf(above->transform()))
                << button->gameObject()->name() << " lies under " << hit->transform()->Path();
            // Counted even when the check before it failed, since that failure is already
            // reported. The result only tells whether at least one button could be tested, so a
            // screen with nothing to press does not pass unnoticed.
            ++reached;
        }
        return reached > 0;
    }
    // Every lesson behind the player: no tutorial overlay opens with the result screens.
    static void SeeEveryLesson() {
        // The preferences are written before the instance is dropped, so that the next one starts
        // from these values and not from progress held earlier.
        engine::Prefs::SetInt(std::string(GuideProgressMgr::SUCCESS_UI_GUIDE), 6);
        engine::Prefs::SetInt(std::string(GuideProgressMgr::FAILED_UI_GUIDE), 1);
        GuideProgressMgr::ResetInstance();
        TeachEveryControl();
    }
    UIMgr* mgr = nullptr;
};

TEST_F(UIMgrTest, ReopeningReusesTheCopyAndAnOpenScreenKeepsTheTop) {
    mgr->ActiveFirstUI();
    engine::GameObject* first = mgr->GetUIInstance(EuUIType::eu_first_ui);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "UIRoot");
    EXPECT_EQ(first->layer(), 13);
    mgr->ActiveShopUI();
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_shop_ui);
    // Opening a screen that is already open leaves the shop as the top one. Further down the same
    // call does take the top, because the screen was closed in between.
    mgr->ActiveFirstUI();  // already open: no second copy, no new top
    EXPECT_EQ(Copies("FirstUIPanel(Clone)"), 1);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_shop_ui);

    // A child the screen hid comes back with it.
    engine::GameObject* left = first->transform()->Find("ContainerLeft")->gameObject();
    left->SetActive(false);
    // Closing only switches the object off, so `first` stays a valid pointer and the reopened
    // screen can be compared with it.
    mgr->InactiveFirstUI();
    EXPECT_FALSE(first->activeSelf());
    mgr->ActiveFirstUI();
    EXPECT_EQ(mgr->GetUIInstance(EuUIType::eu_first_ui), first);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_first_ui);
}

TEST_F(UIMgrTest, TheLoadingPanelIsMadeAnewForEachOpening) {
    LoadingUI* a = mgr->ActiveLoadingUI();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(LoadingUI::GetInstance(), a);
    mgr->InactiveLoadingUI();
    // The panel is destroyed at the end of a frame, not inside the closing call, so the instance
    // is gone only after this step.
    Frame();
    EXPECT_EQ(LoadingUI::GetInstance(), nullptr);
    LoadingUI* b = mgr->ActiveLoadingUI();
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(Copies("LoadingPanel(Clone)"), 1);
    mgr->InactiveLoadingUI();
    mgr->InactiveLoadingUI();  // never open: nothing
}

TEST_F(UIMgrTest, TheRateScreenKeepsOneCopyAndItsCloseAction) {
    int closed = 0;
    mgr->ActiveRateUI([&] { ++closed; });
    // The second call replaces the action and adds no second panel. Both closings below then run
    // the new action: 10 + 10 = 20, where the first action would have given 2.
    mgr->ActiveRateUI([&] { closed += 10; });
    EXPECT_EQ(Copies("RatePanel(Clone)"), 1);
    mgr->InactiveRateUI();
    mgr->InactiveRateUI();  // the action stays set
    EXPECT_EQ(closed, 20);
}

TEST_F(UIMgrTest, TheEquipmentScreenMovesAwayAndBackInsteadOfClosing) {
    mgr->ActiveEquipUI();
    engine::GameObject* equip = mgr->GetUIInstance(EuUIType::eu_equip_ui);
    ASSERT_NE(equip, nullptr);
    mgr->ActiveShopUI();
    // Closing leaves the object active and its component enabled and shifts it to x = 2000. No
    // disable handling runs that way, so reopening has to move it back to 0 and take the top from
    // the shop by itself.
    mgr->InactiveEquipUI();
    EXPECT_TRUE(equip->activeInHierarchy());
    EXPECT_TRUE(equip->GetComponent<EquipUI>()->isActiveAndEnabled());
    EXPECT_EQ(equip->transform()->localPosition().x, 2000.0f);
    mgr->ActiveEquipUI();  // back on screen, its enable handling run directly
    EXPECT_EQ(equip->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_equip_ui);
    EXPECT_EQ(Copies("EquipUIPanel(Clone)"), 1);
}

TEST_F(UIMgrTest, ClosingThePauseScreenResumesTheLevelEvenWhenItWasNeverOpen) {
    GameMgr* level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    // The state is set by hand and no pause screen exists yet, so the resuming must come from the
    // closing call itself and not from a panel being switched off.
    level->m_euGameState = EuGameState::eu_pause;
    mgr->InactivePauseUI();
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
    mgr->ActivePauseUI();
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_pause_ui);
}

TEST_F(UIMgrTest, ALevelInfoPopupIsDestroyedOnClosing) {
    mgr->ActiveLevelInfoUI();
    // Held by a handle, which turns false once the object is destroyed; a plain pointer would
    // dangle after the frame and could not be tested.
    engine::Handle<engine::GameObject> popup = mgr->GetUIInstance(EuUIType::eu_level_info_ui);
    mgr->InactiveLevelInfoUI();
    Frame();
    EXPECT_FALSE(popup);
    EXPECT_EQ(mgr->GetUIInstance(EuUIType::eu_level_info_ui), nullptr);
}

TEST_F(UIMgrTest, IdentifiersWithoutATemplateOpenNothing) {
    EXPECT_EQ(UIMgr::GetUIPath(EuUIType::eu_signin_ui), nullptr);
    EXPECT_EQ(mgr->GetUIPrefab(EuUIType::eu_default), nullptr);
    // This identifier gets its template from a field of the manager and not from a path, and the
    // fixture leaves that field empty. Opening the dialog below must therefore end without an
    // instance.
    EXPECT_EQ(mgr->GetUIPrefab(EuUIType::eu_systemsession_ui), nullptr);  // a scene template
    mgr->ActiveDialogUI(2, nullptr);  // no scene template set here: the engine's error, no crash
    EXPECT_EQ(mgr->GetUIInstance(EuUIType::eu_systemsession_ui), nullptr);
}

// Every shipped screen template opens as a screen of its own type.
TEST_F(UIMgrTest, EveryScreenTemplateSetsItsType) {
    const EuUIType types[] = {EuUIType::eu_control_ui,
                              EuUIType::eu_first_ui,
                              EuUIType::eu_exit_ui,
                              EuUIType::eu_equip_ui,
                              EuUIType::eu_buyupgrade_ui,
                              EuUIType::eu_select_level_ui,
                              EuUIType::eu_pause_ui,
                              EuUIType::eu_success_ui,
                              EuUIType::eu_failed_ui,
                              EuUIType::eu_level_info_ui,
                              EuUIType::eu_skill_ui,
                              EuUIType::eu_reward_ui,
                              EuUIType::eu_puzzle_game_ui,
                              EuUIType::eu_guessdata_game_ui,
                              EuUIType::eu_passwordlock_game_ui,
                              EuUIType::eu_rotatedata_game_ui,
                              EuUIType::eu_trimthread_game_ui,
                              EuUIType::eu_needleunlock_game_ui,
                              EuUIType::eu_shop_ui,
                              EuUIType::eu_prompt_ui,
                              EuUIType::eu_prompt_prop_ui,
                              EuUIType::eu_rate_ui,
                              EuUIType::eu_setting_ui,
                              EuUIType::eu_credits_ui,
                              EuUIType::eu_hint_ui,
                              EuUIType::eu_video_ad_ui,
                              EuUIType::eu_revive_ui};
    // Captures from before the first clone until the last check, so an error logged while any of
    // these screens is built fails the test at its end.
    engine::LogCapture log;
    for (EuUIType type : types) {
        auto prefab = mgr->GetUIPrefab(type);
        ASSERT_NE(prefab, nullptr) << EnumToString(type);
        // Nothing is closed inside the loop. The screens pile up, and each new clone must become
        // the top one although the earlier ones are still open.
        engine::GameObject* go = mgr->CloneUI(prefab);
        ASSERT_NE(go, nullptr) << EnumToString(type);
        UILogic* screen = go->GetComponentInChildren<UILogic>(true);
        ASSERT_NE(screen, nullptr) << EnumToString(type);
        EXPECT_EQ(screen->GetUIType(), type) << EnumToString(type);
        EXPECT_EQ(mgr->m_euTopUI, type);
    }
    // The tutorial overlay and the conversation screen are plain components, not screens of a type.
    engine::GameObject* tutorial = mgr->CloneUI(mgr->GetUIPrefab(EuUIType::eu_tutorial_ui));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_NE(tutorial->GetComponent<TutorialUI>(), nullptr);
    engine::GameObject* session = mgr->CloneUI(mgr->GetUIPrefab(EuUIType::eu_character_session_ui));
    ASSERT_NE(session, nullptr);
    EXPECT_NE(session->GetComponent<CharacterSessionUI>(), nullptr);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0)
        << (log.Lines().empty() ? "" : log.Lines()[0].second);
}

TEST_F(UIMgrTest, LoadingPanelShowsFromFivePercentAndOnlyWithItsBar) {
    struct Case {
        float percent;
        const char* text;
        int width;
    };
    LoadingUI* loading = mgr->ActiveLoadingUI();
    engine::Transform* t = loading->transform();
    auto* label = t->Find("LabelProgress")->gameObject()->GetComponent<engine::UILabel>();
    auto* bar = t->Find("SpriteForeground")->gameObject()->GetComponent<engine::UISprite>();
    // Values under 0.05 are raised to it, and both results are cut, not rounded. The full bar is
    // 312 wide: 0.05 gives 15.6 and so 15, 0.5 gives 156, and 0.999 gives 311.688 and so 311 with
    // the text "99%".
    for (Case c : {Case{0, "5%", 15}, Case{-1, "5%", 15}, Case{0.5f, "50%", 156}, Case{0.999f, "99%", 311},
                   Case{1, "100%", 312}}) {
        loading->SetContent(c.percent);
        EXPECT_EQ(label->text(), c.text) << c.percent;
        EXPECT_EQ(bar->width(), c.width) << c.percent;
    }
    mgr->InactiveLoadingUI();
    // Lets the old panel go before the next is made. The pointers taken from it are dead from here
    // on, which is why `loading`, `t` and `label` are fetched again below.
    Frame();

    // Has to be set before the panel is opened, since the opening decides which children are
    // hidden. The flag is static and outlives this test, so it must be true again at the end.
    LoadingUI::g_bShowLoadingBar = false;
    loading = mgr->ActiveLoadingUI();
    t = loading->transform();
    for (const char* name : {"LabelProgress", "SpriteForeground", "LabelTitle", "SpriteBg"})
        EXPECT_FALSE(t->Find(name)->gameObject()->activeSelf()) << name;
    EXPECT_TRUE(t->Find("SpriteCover")->gameObject()->activeSelf());
    label = t->Find("LabelProgress")->gameObject()->GetComponent<engine::UILabel>();
    std::string before = label->text();
    loading->SetContent(0.7f);
    EXPECT_EQ(label->text(), before);
    LoadingUI::g_bShowLoadingBar = true;  // read only when a panel is made
    // SetContent follows the flag at the time of the call: the same panel that kept its old text a
    // moment ago now takes the new one.
    loading->SetContent(0.7f);
    EXPECT_EQ(label->text(), "70%");
}

TEST_F(UIMgrTest, TheTransitionFadesInRunsItsActionOnceCoveredAndFadesOut) {
    int calls = 0;
    mgr->ActiveTransitionUI([&] { ++calls; });
    TransitionUI* transition = TransitionUI::GetInstace();
    ASSERT_NE(transition, nullptr);
    auto* fade = transition->transform()->Find("SpriteBG")->gameObject()->GetComponent<engine::TweenAlpha>();
    // Taken from the panel itself, so the waits below still fit when the template's fade time
    // changes.
    float duration = fade->duration();
    Seconds(duration * 0.5f);
    EXPECT_EQ(calls, 0);
    // Now 1.1 durations have passed: the screen is covered, the action has run and the fade out
    // has not begun. The next wait of 2.2 durations is long enough for the whole way back to
    // clear, and the count staying at 1 shows that the action is not repeated.
    Seconds(duration * 0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(fade->value(), 1.0f, 1e-3f);
    Seconds(duration * 2.2f);
    EXPECT_NEAR(fade->value(), 0.0f, 1e-3f);
    EXPECT_EQ(calls, 1);

    mgr->ActiveTransitionUI(nullptr);  // without an action: fades in and out all the same
    // `fade` still points at the tween found during the first opening, so these checks rely on the
    // panel being kept and used again.
    Seconds(duration * 1.1f);
    EXPECT_NEAR(fade->value(), 1.0f, 1e-3f);
    Seconds(duration * 2.2f);
    EXPECT_NEAR(fade->value(), 0.0f, 1e-3f);
}

// A screen opened over another takes the finger on each of its buttons: nothing of the screen
// beneath lies on top of it.
TEST_F(UIMgrTest, AScreenOpenedOverAnotherTakesTheTouchesOnItsButtons) {
    using T = EuUIType;
    // Each pair names the lower screen first and the one opened over it second. A new way of
    // opening one screen from another belongs in this list.
    const std::pair<T, T> pairs[] = {
        {T::eu_revive_ui, T::eu_shop_ui},
        {T::eu_control_ui, T::eu_revive_ui},
        {T::eu_control_ui, T::eu_pause_ui},
        {T::eu_control_ui, T::eu_level_info_ui},
        {T::eu_failed_ui, T::eu_video_ad_ui},
        {T::eu_success_ui, T::eu_video_ad_ui},
        {T::eu_success_ui, T::eu_prompt_ui},
        {T::eu_success_ui, T::eu_rate_ui},
        {T::eu_first_ui, T::eu_shop_ui},
        {T::eu_first_ui, T::eu_setting_ui},
        {T::eu_first_ui, T::eu_exit_ui},
        {T::eu_first_ui, T::eu_video_ad_ui},
        {T::eu_setting_ui, T::eu_credits_ui},
        {T::eu_equip_ui, T::eu_buyupgrade_ui},
        {T::eu_equip_ui, T::eu_video_ad_ui},
        {T::eu_buyupgrade_ui, T::eu_hint_ui},
        {T::eu_skill_ui, T::eu_hint_ui},
        {T::eu_skill_ui, T::eu_prompt_ui},
        {T::eu_skill_ui, T::eu_video_ad_ui},
        {T::eu_reward_ui, T::eu_prompt_prop_ui},
        {T::eu_reward_ui, T::eu_prompt_ui},
        {T::eu_reward_ui, T::eu_hint_ui},
        {T::eu_reward_ui, T::eu_video_ad_ui},
        {T::eu_shop_ui, T::eu_video_ad_ui},
        {T::eu_select_level_ui, T::eu_video_ad_ui},
    };
    // A lesson overlay would lie over the buttons and take the hits meant for the screen being
    // tested.
    SeeEveryLesson();
    for (const auto& [lower, upper] : pairs) {
        SCOPED_TRACE(EnumToString(upper) + " over " + EnumToString(lower));
        engine::GameObject* below = mgr->CloneUI(mgr->GetUIPrefab(lower));
        engine::GameObject* above = mgr->CloneUI(mgr->GetUIPrefab(upper));
        ASSERT_TRUE(below && above);
        Seconds(0.5f);  // the slide-ins end
        EXPECT_TRUE(ButtonsAnswerOn(above));
        // Destroyed at once and not at the end of a frame, so that no leftover of this pair can
        // take a touch in the next one.
        engine::World::Get().DestroyImmediate(above);
        engine::World::Get().DestroyImmediate(below);
    }
    // Drops the instance that learned every lesson, so it is not handed on to whatever runs next.
    GuideProgressMgr::ResetInstance();
}

// A mini-game opens over the display and takes its touches; the screens that end a level take theirs
// over any mini-game panel, whether the panel was opened before the end screen or after it.
TEST_F(UIMgrTest, TheEndScreensAnswerOverEveryMiniGamePanel) {
    using T = EuUIType;
    const T games[] = {T::eu_puzzle_game_ui,     T::eu_guessdata_game_ui,  T::eu_passwordlock_game_ui,
                       T::eu_rotatedata_game_ui, T::eu_trimthread_game_ui, T::eu_needleunlock_game_ui};
    SeeEveryLesson();
    GuideProgressMgr* guides = GuideProgressMgr::GetInstance();
    // Fetched after SeeEveryLesson, which replaces the instance. These calls mark the mini-games'
    // own guides as finished, so that no guide opens over a panel and takes its touches.
    guides->SaveFinishedNeedleUnlockGuide();
    guides->SaveFinishedRotateDataUnlockGuide();
    guides->SaveFinishedGuessDataUnlockGuide();
    guides->SaveFinishedTrimthreadGuide();
    for (T game : games) {
        SCOPED_TRACE(EnumToString(game));
        engine::GameObject* hud = mgr->CloneUI(mgr->GetUIPrefab(T::eu_control_ui));
        // This copy and the display stay open during the inner loops, where a further copy of the
        // same game is opened with each end screen. The end screen thus has to win over both
        // copies.
        engine::GameObject* panel = mgr->CloneUI(mgr->GetUIPrefab(game));
        ASSERT_TRUE(hud && panel);
        Seconds(0.5f);
        // The puzzle has pieces to drag and no buttons.
        if (game != T::eu_puzzle_game_ui) {
            EXPECT_TRUE(ButtonsAnswerOn(panel)) << "over the display";
        }
        for (T end : {T::eu_revive_ui, T::eu_failed_ui, T::eu_success_ui}) {
            for (bool gameFirst : {true, false}) {
                SCOPED_TRACE(EnumToString(end) + (gameFirst ? " opened over the game" : " opened under it"));
                // With gameFirst the end screen is `second` and opens last; otherwise it is
                // `first` and the game opens after it. The end screen is tested in both cases, so
                // being opened later must not be enough to put a game panel on top. Three end
                // screens in two orders make six rounds for each game.
                engine::GameObject* first = mgr->CloneUI(mgr->GetUIPrefab(gameFirst ? game : end));
                engine::GameObject* second = mgr->CloneUI(mgr->GetUIPrefab(gameFirst ? end : game));
                ASSERT_TRUE(first && second);
                Seconds(0.5f);
                EXPECT_TRUE(ButtonsAnswerOn(gameFirst ? second : first));
                engine::World::Get().DestroyImmediate(second);
                engine::World::Get().DestroyImmediate(first);
            }
        }
        engine::World::Get().DestroyImmediate(panel);
        engine::World::Get().DestroyImmediate(hud);
    }
    GuideProgressMgr::ResetInstance();
}
