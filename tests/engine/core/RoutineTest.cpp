/*
 * Exercises coroutines owned by a component: when they resume, which clock they wait on and what
 * ends them, then the loading of scenes over several frames. The routines of Runner append a word
 * to steps as they pass a wait, and the tests start them through StartCoroutine, advance the
 * engine with Frames or StepSeconds, and read steps back. LateUpdate writes into the same list, so
 * a test that compares the whole list after stepping either disables the component or counts on
 * that entry.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::Routine;

namespace {

class Runner : public engine::Component {
  public:
    std::vector<std::string> steps;

    Routine Frames() {
        steps.push_back("begin");
        co_await engine::NextFrame();
        // The frame number goes into the entry so that a test can tell in which frame the wait
        // resumed, not only that it did.
        steps.push_back("frame " + std::to_string(engine::Time::frameCount()));
        // A wait of zero seconds still gives up the rest of the frame: reached in frame f0 + 1, it
        // resumes in f0 + 2.
        co_await engine::WaitForSeconds(0);
        steps.push_back("zero " + std::to_string(engine::Time::frameCount()));
    }
    Routine GameSeconds(float s) {
        co_await engine::WaitForSeconds(s);
        steps.push_back("game");
    }
    Routine RealSeconds(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        steps.push_back("real");
    }
    Routine Child() {
        co_await engine::WaitForSeconds(0.2f);
        steps.push_back("child");
    }
    Routine Parent() {
        // Awaiting the child directly, without StartCoroutine, holds the parent until the child
        // has run to its end, so "child" is logged before "parent".
        co_await Child();
        steps.push_back("parent");
    }
    // Has no end of its own, so it stays alive until something outside stops it.
    Routine Forever() {
        while (true) {
            co_await engine::NextFrame();
            steps.push_back("tick");
        }
    }
    bool flag = false;
    Routine UntilFlag() {
        // The condition reads the member through this, so a test can flip flag between frames and
        // the waiting routine sees the change.
        co_await engine::WaitUntil([this] { return flag; });
        steps.push_back("flag");
    }
    Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        steps.push_back("end");
    }
    Routine StopsItself() {
        steps.push_back("stopping");
        // The stop is made from inside the running body, so the call returns here and the body
        // still goes on to the co_await. The stop shows in that wait not being resumed.
        StopAllCoroutines();
        co_await engine::NextFrame();
        steps.push_back("after stop");
    }
    // Marks the point in the frame that an end-of-frame wait has to come after.
    void LateUpdate() override { steps.push_back("late"); }
};

class RoutineTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        runner = engine::GameObject::Create("R")->AddComponent<Runner>();
    }
    // A plain pointer to a component the fixture does not delete. A test that destroys the object
    // must not read through it afterwards.
    Runner* runner = nullptr;
    // Tells only that an entry was logged, not when or how often, so "late" entries in between do
    // not disturb it.
    bool Has(const std::string& s) const {
        return std::find(runner->steps.begin(), runner->steps.end(), s) != runner->steps.end();
    }
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitAndZeroWaitsResumeLater) {
    runner->StartCoroutine(runner->Frames());
    // No frame has run yet, so StartCoroutine itself must have carried the body to its first wait.
    ASSERT_EQ(runner->steps, std::vector<std::string>{"begin"});
    // Later frames are compared relative to f0, so the number the counter starts from does not
    // matter.
    long long f0 = engine::Time::frameCount();
    Frames(3);
    EXPECT_TRUE(Has("frame " + std::to_string(f0 + 1)));
    EXPECT_TRUE(Has("zero " + std::to_string(f0 + 2)));
}

TEST_F(RoutineTest, GameWaitsStopWithTimeScaleZeroRealWaitsDoNot) {
    runner->StartCoroutine(runner->GameSeconds(0.5f));
    runner->StartCoroutine(runner->RealSeconds(0.5f));
    // The scale changes after both waits have begun, so it must act on waits already under way.
    engine::Time::SetTimeScale(0);
    engine::Engine::StepSeconds(1);
    EXPECT_TRUE(Has("real"));
    EXPECT_FALSE(Has("game"));
    engine::Time::SetTimeScale(1);
    // 0.6 seconds covers the full 0.5 wait even though the second spent at scale 0 counted for
    // nothing.
    engine::Engine::StepSeconds(0.6f);
    EXPECT_TRUE(Has("game"));
}

TEST_F(RoutineTest, WaitsForAnotherRoutine) {
    runner->SetEnabled(false);  // no LateUpdate entries
    runner->StartCoroutine(runner->Parent());
    engine::Engine::StepSeconds(0.1f);
    EXPECT_TRUE(runner->steps.empty());
    // The total is now 0.3 seconds, past the child's 0.2; the first step of 0.1 fell short of it.
    engine::Engine::StepSeconds(0.2f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesDisablingDoesNot) {
    runner->StartCoroutine(runner->Forever(), "forever");
    runner->SetEnabled(false);
    Frames(2);
    size_t ticks = std::count(runner->steps.begin(), runner->steps.end(), "tick");
    EXPECT_EQ(ticks, 2u);

    // Switching the object off ends the routine for good. Switching it on again does not revive
    // it, so the count stays at 2 through two more frames.
    runner->gameObject()->SetActive(false);
    runner->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(std::count(runner->steps.begin(), runner->steps.end(), "tick"), 2);
}

TEST_F(RoutineTest, StopByHandleAndByName) {
    auto ref = runner->StartCoroutine(runner->Forever());
    runner->StartCoroutine(runner->UntilFlag(), "flag");
    Frames(1);
    runner->StopCoroutine(ref);
    // The handle reads done as soon as the stop returns, with no frame in between.
    EXPECT_TRUE(ref.done());
    runner->StopCoroutine("flag");
    // Raised only after the stop, so a routine still alive would log "flag" in the frames below.
    runner->flag = true;
    runner->steps.clear();
    runner->SetEnabled(false);  // no LateUpdate noise
    Frames(3);
    EXPECT_TRUE(runner->steps.empty());
}

TEST_F(RoutineTest, UntilConditionAndEndOfFrameAfterLateUpdate) {
    runner->StartCoroutine(runner->UntilFlag());
    Frames(2);
    EXPECT_FALSE(Has("flag"));
    runner->flag = true;
    Frames(1);
    EXPECT_TRUE(Has("flag"));

    // Emptied so that the list holds a single frame, which lets the comparison below fix the order
    // of its two entries.
    runner->steps.clear();
    runner->StartCoroutine(runner->EndOfFrame());
    Frames(1);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"late", "end"}));
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsCleanly) {
    runner->StartCoroutine(runner->StopsItself());
    Frames(2);
    EXPECT_TRUE(Has("stopping"));
    EXPECT_FALSE(Has("after stop"));
}

TEST_F(RoutineTest, DestroyEndsRoutinesWithTheirOwner) {
    auto ref = runner->StartCoroutine(runner->Forever());
    engine::Destroy(runner->gameObject());
    Frames(3);
    EXPECT_TRUE(ref.done());
}

TEST_F(RoutineTest, AsyncSceneLoadReportsProgressThenDone) {
    engine::SceneManager::SetBuildList({"Empty", "Other"});
    auto op = engine::SceneManager::LoadSceneAsync("Other");
    std::vector<float> progress;
    // The cap of 20 frames turns a load that does not finish into a failed assertion instead of an
    // endless loop.
    while (!op->isDone && progress.size() < 20) {
        Frames(1);
        progress.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    // Three samples or more show that the load was spread over frames. The sorted check lets
    // neighbours be equal but allows no step back.
    EXPECT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Other");
}

TEST_F(RoutineTest, TheNewerSceneRequestWinsOverAnEarlierOne) {
    struct Case {
        const char* what;
        bool asyncFirst;
        const char* winner;
    };
    for (Case c : {Case{"a load at once during a background load", true, "Empty"},
                   Case{"a background load after a load at once", false, "Other"}}) {
        SCOPED_TRACE(c.what);
        // SetUp runs once per test, not once per case, so the second case needs its own clean
        // engine.
        engine::Engine::Reset();
        engine::SceneManager::SetBuildList({"Empty", "Other"});
        std::vector<std::string> loaded;
        engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene* s) { loaded.push_back(s->name()); });
        std::shared_ptr<engine::AsyncOperation> op;
        if (c.asyncFirst) {
            op = engine::SceneManager::LoadSceneAsync("Other");
            // One frame puts the background load under way before the other request arrives.
            Frames(1);
            engine::SceneManager::LoadScene("Empty");
        } else {
            engine::SceneManager::LoadScene("Empty");
            op = engine::SceneManager::LoadSceneAsync("Other");
        }
        // Long enough for a dropped load to show itself if it were still going to complete.
        Frames(3 * engine::SceneManager::kAsyncFrames);
        // The whole list is compared, so the losing scene must not raise sceneLoaded even for a
        // moment before the winner.
        EXPECT_EQ(loaded, std::vector<std::string>{c.winner});
        EXPECT_EQ(op->isDone, !c.asyncFirst) << "a dropped load never reports done";
    }
}

}  // namespace
