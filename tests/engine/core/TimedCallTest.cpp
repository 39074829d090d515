/*
 * Tests calls made by method name after a delay in game time, once or repeating. CallTicker
 * registers Tick under a string, which Invoke and InvokeRepeating need to find it, and counts its
 * runs. The tests queue a call, step the engine past or just short of its due time, and compare
 * the count. They also cover cancelling, names that match no method, and what disabling,
 * deactivating and destroying do to a waiting call.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class CallTicker : public engine::Component {
  public:
    int ticks = 0;
    std::vector<float> at;
    void Tick() {
        ++ticks;
        at.push_back(engine::Time::time());
    }
    // The type is registered as "Ticker", not by its class name, and that is the name the warnings
    // print.
    static void Register() { engine::TypeBuilder<CallTicker>("Ticker").Method("Tick", &CallTicker::Tick); }
};

class TimedCallTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        CallTicker::Register();
        ticker = engine::GameObject::Create("T")->AddComponent<CallTicker>();
    }
    CallTicker* ticker = nullptr;
};

TEST_F(TimedCallTest, OnceAfterGameSeconds) {
    ticker->Invoke("Tick", 0.5f);
    EXPECT_TRUE(ticker->IsInvoking("Tick"));
    engine::Engine::StepSeconds(0.45f);
    EXPECT_EQ(ticker->ticks, 0);
    // The total is now 0.55 seconds, just past the 0.5 at which the call is due.
    engine::Engine::StepSeconds(0.1f);
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_FALSE(ticker->IsInvoking("Tick"));
    engine::Engine::StepSeconds(1);
    EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(TimedCallTest, RepeatingUntilCancelledByName) {
    // The first number is the delay before the first call, the second the gap between calls.
    ticker->InvokeRepeating("Tick", 0.1f, 0.25f);
    engine::Engine::StepSeconds(1.0f, 0.05f);  // due at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(ticker->ticks, 4);
    ticker->CancelInvoke("Tick");
    engine::Engine::StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(ticker->ticks, 4);
    EXPECT_FALSE(ticker->IsInvoking());
}

TEST_F(TimedCallTest, UnknownMethodDoesNothing) {
    ticker->Invoke("RecycleMySelf", 0);
    // A call to an unknown name is not even queued, so there is nothing to wait for or cancel.
    EXPECT_FALSE(ticker->IsInvoking("RecycleMySelf"));
    engine::Engine::StepFrames(3);
    EXPECT_EQ(ticker->ticks, 0);
}

// A stand-in of another kind, with no methods of its own.
class Quiet : public engine::Component {};

TEST_F(TimedCallTest, AMisspeltNameWarnsOncePerNameAndTypeAndDeliberateNoOpsStaySilent) {
    engine::TypeBuilder<Quiet>("Quiet");
    auto* second = engine::GameObject::Create("T2")->AddComponent<CallTicker>();
    auto* quiet = engine::GameObject::Create("Q")->AddComponent<Quiet>();
    engine::LogCapture log;
    ticker->Invoke("Tik", 0);
    second->Invoke("Tik", 1);              // same name, same type: already reported
    ticker->InvokeRepeating("Tik", 0, 1);  // a repeating call of it too
    quiet->Invoke("Tik", 0);               // another type
    ticker->InvokeRepeating("Tock", 0, 1);
    // These two names match no method either, but they are accepted in silence on both types.
    for (const char* deliberate : {"DisappearDonut", "RecycleMySelf"}) {
        ticker->Invoke(deliberate, 0);
        quiet->InvokeRepeating(deliberate, 0, 1);
    }
    engine::Engine::StepFrames(3);
    // One each for "Tik" on Ticker, "Tik" on Quiet and "Tock" on Ticker. The two further uses of
    // "Tik" on Ticker add none.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 3);
    EXPECT_EQ(log.Count("timed call \"Tik\" on T: Ticker has no method of that name"), 1);
    EXPECT_EQ(log.Count("timed call \"Tik\" on Q: Quiet has no method of that name"), 1);
    EXPECT_EQ(log.Count("repeating call \"Tock\" on T: Ticker has no method of that name"), 1);
    EXPECT_FALSE(ticker->IsInvoking());
    EXPECT_EQ(ticker->ticks, 0);
}

TEST_F(TimedCallTest, KeepsRunningWhileDisabledOrInactiveButDestroyCancels) {
    ticker->InvokeRepeating("Tick", 0, 0.1f);
    ticker->SetEnabled(false);
    engine::Engine::StepSeconds(0.25f, 0.05f);
    int whileDisabled = ticker->ticks;
    EXPECT_GE(whileDisabled, 2);
    // Unlike a coroutine, a timed call goes on while its object is inactive, so the count must
    // keep rising.
    ticker->gameObject()->SetActive(false);
    engine::Engine::StepSeconds(0.25f, 0.05f);
    EXPECT_GT(ticker->ticks, whileDisabled);

    // Can still be asked after the destruction, when ticker must not be dereferenced.
    engine::Handle<CallTicker> ref(ticker);
    engine::Destroy(ticker->gameObject());
    engine::Engine::StepSeconds(0.5f, 0.05f);  // must not call into a destroyed component
    EXPECT_FALSE(ref);
}

TEST_F(TimedCallTest, FollowsTheTimeScale) {
    ticker->Invoke("Tick", 1.0f);
    engine::Time::SetTimeScale(0);
    engine::Engine::StepSeconds(5);
    EXPECT_EQ(ticker->ticks, 0);
    engine::Time::SetTimeScale(2);
    // At double scale 0.55 seconds make 1.1 game seconds, past the 1.0 delay. The five seconds at
    // scale 0 added nothing.
    engine::Engine::StepSeconds(0.55f);
    EXPECT_EQ(ticker->ticks, 1);
}

}  // namespace
