// Widget tweens (styles, time scale, reverse, callbacks, helpers) and the value-tween helper.
#include <nlohmann/json.hpp>

#include "UIFixture.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/ValueTween.h"

using namespace engine;

class TweenTest : public UITest {
  protected:
    TweenPosition* MakeTween(UITweener::Style style, bool ignoreTimeScale) {
        auto* s = Sprite(root, "Moving", 0, 0, 10, 10, 1, false);
        auto* t = s->gameObject()->AddComponent<TweenPosition>();
        t->from = {0, 0, 0};
        t->to = {100, 0, 0};
        t->SetDuration(1);
        t->SetStyle(style);
        t->SetIgnoreTimeScale(ignoreTimeScale);
        return t;
    }
    static float X(const UITweener* t) { return t->transform()->localPosition().x; }
};

TEST_F(TweenTest, StylesOverTimeWithTimeScaleZeroAndIgnoringIt) {
    struct Case {
        UITweener::Style style;
        bool ignoreTimeScale;
        float timeScale;
        float afterHalf, afterOneAndHalf;  // x after 0.5 s and 1.5 s of frames
        bool enabledAtEnd;
    };
    const Case cases[] = {
        {UITweener::Style::Once, false, 1, 50, 100, false},
        {UITweener::Style::Loop, false, 1, 50, 50, true},
        {UITweener::Style::PingPong, false, 1, 50, 50, true},
        {UITweener::Style::Once, false, 0, 0, 0, true},  // game time stands still
        {UITweener::Style::Loop, false, 0, 0, 0, true},
        {UITweener::Style::PingPong, false, 0, 0, 0, true},
        {UITweener::Style::Once, true, 0, 50, 100, false},  // real time runs on
        {UITweener::Style::Loop, true, 0, 50, 50, true},
        {UITweener::Style::PingPong, true, 0, 50, 50, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Time::SetTimeScale(c.timeScale);
        auto* t = MakeTween(c.style, c.ignoreTimeScale);
        Frames(25, 0.02f);
        EXPECT_NEAR(X(t), c.afterHalf, 0.01f) << static_cast<int>(c.style) << " " << c.ignoreTimeScale;
        Frames(50, 0.02f);
        EXPECT_NEAR(X(t), c.afterOneAndHalf, 0.01f) << static_cast<int>(c.style) << " " << c.ignoreTimeScale;
        EXPECT_EQ(t->enabled(), c.enabledAtEnd);
        if (c.style == UITweener::Style::PingPong && c.afterHalf > 0) {
            EXPECT_EQ(t->direction(), UITweener::Direction::Reverse);
        }
        TearDown();
    }
}

TEST_F(TweenTest, ReverseResetDelayCurveAndFinishedCallbacks) {
    auto* t = MakeTween(UITweener::Style::Once, false);
    std::vector<std::string> calls;
    t->AddOnFinished([&] { calls.push_back("always"); });
    t->AddOnFinished([&] { calls.push_back("once"); }, true);
    Frames(50, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"always", "once"}));
    EXPECT_FALSE(t->enabled());

    // Back to the start, played in reverse: 100 -> 0, and the one-shot callback is gone.
    t->PlayReverse();
    Frames(25, 0.02f);
    EXPECT_NEAR(X(t), 50, 0.01f);
    Frames(25, 0.02f);
    EXPECT_NEAR(X(t), 0, 0.01f);
    EXPECT_EQ(calls.size(), 3u);

    // Reset applies the start at once; a delay holds the tween back; the custom 3t^2 - 2t^3 curve eases.
    t->SetCurve(UICurve::EaseInOut());
    t->SetDelay(0.5f);
    t->PlayForward();
    t->ResetToBeginning();
    EXPECT_NEAR(X(t), 0, 1e-4f);
    Frames(25, 0.02f);
    EXPECT_NEAR(X(t), 0, 1e-4f);
    Frames(13, 0.02f);  // 0.26 s into the move: 3(.26)^2 - 2(.26)^3
    EXPECT_NEAR(X(t), 100 * (3 * 0.26f * 0.26f - 2 * 0.26f * 0.26f * 0.26f), 0.05f);
}

TEST_F(TweenTest, BeginHelpersTakeAnObjectFromWhereItIs) {
    auto* s = Sprite(root, "Target", 0, 0, 10, 10, 1, false);
    GameObject* go = s->gameObject();
    go->transform()->SetLocalPosition({10, 0, 0});
    TweenPosition::Begin(go, 0.5f, {30, 0, 0});
    TweenScale::Begin(go, 0.5f, {2, 2, 2});
    TweenRotation::Begin(go, 0.5f, Quaternion::Euler(0, 0, 90));
    TweenAlpha::Begin(go, 0.5f, 0.0f);
    auto* color = TweenColor::Begin(go, 0.5f, Color(1, 0, 0, 1));
    Frames(13, 0.02f);  // 0.26 s
    EXPECT_NEAR(go->transform()->localPosition().x, 20.4f, 0.01f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.52f, 0.01f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 46.8f, 0.05f);
    // Colour and alpha tweens both drive the widget colour; the later one wins each frame.
    EXPECT_NEAR(s->color().g, 0.48f, 0.01f);
    Frames(20, 0.02f);
    EXPECT_NEAR(go->transform()->localPosition().x, 30, 1e-4f);
    EXPECT_FALSE(color->enabled());
    // A zero duration jumps to the end.
    TweenPosition::Begin(go, 0, {-5, 0, 0});
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, -5);
}

TEST_F(TweenTest, ValueTweenHelperCompletesStopsAndReplaces) {
    auto* s = Sprite(root, "Card", 0, 0, 10, 10, 1, false);
    GameObject* go = s->gameObject();
    int completed = 0;
    std::vector<float> values;
    ValueTween::ScaleTo(go, {.amount = {1.05f, 1.05f, 1.05f},
                             .time = 0.45f,
                             .ease = ValueTween::Ease::Linear,
                             .onComplete = [&] { ++completed; }});
    ValueTween::ValueTo(
        go, {.from = 1, .to = 0.3f, .time = 0.5f, .ease = ValueTween::Ease::Linear, .onUpdate = [&](float v) {
                 values.push_back(v);
             }});
    ValueTween::PunchRotation(go, {.amount = {0, 0, 10}, .time = 1, .loop = ValueTween::Loop::PingPong});
    EXPECT_EQ(ValueTween::Count(go), 3);
    Frames(26, 0.02f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(go->transform()->localScale().x, 1.05f, 1e-5f);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 0.3f, 1e-5f);
    EXPECT_NEAR(values[11], 1 - 0.7f * 0.48f, 1e-4f);  // 12 frames of 0.02 s into 0.5 s
    EXPECT_EQ(ValueTween::Count(go, ValueTween::Kind::Value), 0);

    // A new value tween replaces the running one of its kind; stopping by kind leaves the others.
    ValueTween::ValueTo(go, {.time = 10, .onUpdate = [](float) {}});
    ValueTween::ValueTo(go, {.time = 10, .onUpdate = [](float) {}});
    EXPECT_EQ(ValueTween::Count(go, ValueTween::Kind::Value), 1);
    ValueTween::Stop(go, ValueTween::Kind::Value);
    EXPECT_EQ(ValueTween::Count(go), 1);  // the looping punch
    ValueTween::Stop(go);
    Frame();
    EXPECT_EQ(ValueTween::Count(go), 0);
    EXPECT_EQ(completed, 1);

    // A punch settles back on its start value; StopAll ends every object's tweens without callbacks.
    ValueTween::PunchScale(go, {.amount = {0.5f, 0.5f, 0}, .time = 0.3f, .onComplete = [&] { ++completed; }});
    Frames(3, 0.02f);
    EXPECT_NE(go->transform()->localScale().x, 1.05f);
    Frames(20, 0.02f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.05f, 1e-5f);
    EXPECT_EQ(completed, 2);
    ValueTween::MoveTo(go, {.amount = {50, 0, 0}, .time = 1, .onComplete = [&] { ++completed; }});
    ValueTween::StopAll();
    Frames(60, 0.02f);
    EXPECT_EQ(completed, 2);
}

// A curve key past the float range is logged and the tween keeps its straight default curve.
TEST_F(TweenTest, ACurveWithAKeyOutOfRangeIsLoggedAndTheDefaultKept) {
    engine::LogCapture log;
    engine::Prefab prefab("Templates/Slide", std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Slide", "components": [{"type": "TweenPosition", "from": [0, 0, 0], "to": [100, 0, 0],
                                         "duration": 1, "curve": [[0, 0], [1e300, 1]]}]})")));
    engine::GameObject* slide = engine::Instantiate(prefab);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(log.Contains("Templates/Slide") && log.Contains("curve"));
    slide->transform()->SetParent(root->transform(), false);
    Frames(30);
    EXPECT_NEAR(slide->transform()->localPosition().x, 50, 2);
}
