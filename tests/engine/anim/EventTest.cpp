// Clip events: called by name on the model's components once per pass of their time.
#include "AnimFixture.h"
#include "engine/core/TypeRegistry.h"

using engine::WrapMode;

namespace {

class Listener : public engine::Component {
  public:
    std::vector<std::string> calls;
    void Step() { calls.push_back("Step"); }
    void Hit() { calls.push_back("Hit"); }
    void Start0() { calls.push_back("Start0"); }
};

class EventTest : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        engine::TypeBuilder<Listener>("Listener")
            .Method("Step", &Listener::Step)
            .Method("Hit", &Listener::Hit)
            .Method("Start0", &Listener::Start0);
        listener = model->AddComponent<Listener>();
    }
    std::shared_ptr<engine::AnimationClip> Clip(WrapMode wrap, std::vector<engine::AnimationEvent> events) {
        auto clip = std::make_shared<engine::AnimationClip>("c", 0.5f, wrap);
        for (auto& e : events) clip->AddEvent(e);
        anim->AddClip(clip);
        return clip;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(listener->calls.begin(), listener->calls.end(), name));
    }
    Listener* listener = nullptr;
};

TEST_F(EventTest, EventsFireOncePerPassInEveryWrapMode) {
    struct Case {
        WrapMode wrap;
        int frames;  // of 0.125 s on a 0.5 s clip with events at 0, 0.25 and 0.5
        int start0, step, hit;
    };
    const Case cases[] = {
        {WrapMode::Once, 12, 1, 1, 1},      // one pass, then stopped
        {WrapMode::Loop, 12, 4, 3, 3},      // 1.5 s: the start passes at 0, 0.5, 1 and 1.5, the end with it
        {WrapMode::PingPong, 12, 2, 3, 2},  // there and back: the middle is passed both ways
        {WrapMode::ClampForever, 12, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::WrapModeName(c.wrap));
        Clip(c.wrap, {{0, "Start0"}, {0.25f, "Step"}, {0.5f, "Hit"}});
        listener->calls.clear();
        anim->Play("c");
        Frames(c.frames);
        EXPECT_EQ(Count("Start0"), c.start0);
        EXPECT_EQ(Count("Step"), c.step);
        EXPECT_EQ(Count("Hit"), c.hit);
        anim->Stop();
    }
}

TEST_F(EventTest, EventsComeInTimeOrderAfterThePoseWithinTheFrameTheyArePassed) {
    Clip(WrapMode::Once, {{0.5f, "Hit"}, {0.25f, "Step"}});
    anim->Play("c");
    Frames(1);
    EXPECT_TRUE(listener->calls.empty());
    engine::Engine::Step(0.5f);  // passes both in one frame
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Step", "Hit"}));
    EXPECT_FALSE(anim->IsPlaying("c"));
}

TEST_F(EventTest, FrozenTimeDoesNotRepeatAnEventAndBackwardsPlayPassesItAgain) {
    Clip(WrapMode::Once, {{0.25f, "Step"}});
    anim->Play("c");
    Frames(2);  // exactly at 0.25
    EXPECT_EQ(Count("Step"), 1);
    engine::Time::SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(Count("Step"), 1);
    engine::Time::SetTimeScale(1);
    anim->state("c")->SetSpeed(-1);
    Frames(1);  // leaves 0.25 backwards: already passed this way
    EXPECT_EQ(Count("Step"), 1);
    anim->state("c")->SetSpeed(1);
    Frames(1);  // comes back up to 0.25
    EXPECT_EQ(Count("Step"), 2);
}

TEST_F(EventTest, AnEventWithoutReceiverIsLoggedOnce) {
    Clip(WrapMode::Loop, {{0.25f, "Nobody"}});
    engine::LogCapture log;
    anim->Play("c");
    Frames(12);
    EXPECT_EQ(log.Count("no receiver for animation event \"Nobody\""), 1);
}

TEST_F(EventTest, AMissingReceiverIsLoggedOncePerKindOfObjectAndDeliberateNoOpsStaySilent) {
    auto clip = Clip(WrapMode::Loop, {{0.25f, "Nobody"}, {0.3f, "RecycleMySelf"}, {0.35f, "DisappearDonut"}});
    // Two more models: one of the same kind, one without a listener.
    engine::Animation* same = engine::GameObject::Create("Same")->AddComponent<engine::Animation>();
    same->gameObject()->AddComponent<Listener>();
    engine::Animation* bare = engine::GameObject::Create("Bare")->AddComponent<engine::Animation>();
    engine::LogCapture log;
    for (engine::Animation* a : {anim, same, bare}) {
        if (a != anim) a->AddClip(clip);
        a->Play("c");
    }
    Frames(12);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 2);
    EXPECT_EQ(log.Count("Animation on Model: no receiver for animation event \"Nobody\""), 1);
    EXPECT_EQ(log.Count("Animation on Bare: no receiver for animation event \"Nobody\""), 1);
}

}  // namespace
