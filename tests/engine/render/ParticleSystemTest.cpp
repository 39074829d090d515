// Particle systems: emission by rate over game time, duration and looping, stop and clear,
// children playing with their parent, the same spread every run, a rate past what a system keeps.
#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

class ParticleSystemTest : public RenderTest {
  protected:
    // Eight particles a second living half a second settle at 8 * 0.5 = 4 alive, the count the
    // tests below expect. The object is inactive while the fields are set, so play on awake is
    // already off when it is enabled.
    engine::ParticleSystem* Make(const std::string& name, bool loop) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);  // set up before its enable call
        auto* p = go->AddComponent<engine::ParticleSystem>();
        p->playOnAwake = false;
        p->loop = loop;
        p->duration = 1;
        p->emissionRate = 8;
        p->startLifetime = 0.5f;
        go->SetActive(true);
        return p;
    }
    // Steps frames of an eighth of a second, so a rate of 8 owes one particle a frame. Adding 0.5
    // rounds to the nearest frame count, and 0.125 is exact in binary, so the summed times carry
    // no rounding error.
    static void Seconds(float s) { engine::Engine::StepFrames(static_cast<int>(s * 8 + 0.5f), 0.125f); }
};

TEST_F(ParticleSystemTest, AOnceSystemEmitsForItsDurationAndStopsWhenItsParticlesDie) {
    auto* p = Make("blood", false);
    EXPECT_TRUE(p->isStopped());
    p->Play();
    Seconds(0.5f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 4);
    EXPECT_FLOAT_EQ(p->time(), 0.5f);
    Seconds(0.5f);
    EXPECT_FALSE(p->isPlaying()) << "the cycle is over";
    EXPECT_TRUE(p->isAlive()) << "its last particles still live";
    // The last particle came out by the end of the first second, so half a second more uses up its
    // lifetime.
    Seconds(0.5f);
    EXPECT_TRUE(p->isStopped());
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingRunsOnGameTimeUntilStopped) {
    auto* p = Make("fire", true);
    p->Play();
    engine::Time::SetTimeScale(0.5f);
    // 32 frames make 4 seconds, which at half speed is 2 seconds of game time.
    Seconds(4);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 0.0f) << "two full cycles of game time";
    EXPECT_EQ(p->particleCount(), 4) << "half a second of particles at 8 a second";
    // A plain stop ends emission and leaves the living particles; the second argument used below
    // also clears them.
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 4);
    p->Play();
    p->Stop(true, true);
    EXPECT_TRUE(p->isStopped());
    p->Pause();
    p->Emit(3);
    // One second at half speed is 0.5 seconds of game time, a whole lifetime, so the three would
    // be gone if they aged.
    Seconds(1);
    EXPECT_EQ(p->particleCount(), 3) << "paused particles do not age";
}

// A rate past what the system keeps once cost a frame for every particle owed; it emits only what fits.
TEST_F(ParticleSystemTest, ARatePastTheMaximumFillsTheSystemInOneFrameAndNoMore) {
    // The last case asks for more than the system's own ceiling, so it keeps 100000 whatever
    // maxParticles says. The rate 1e30 does not fit an int, so the amount owed has to be limited
    // before it is converted.
    const struct {
        float rate;
        int most;
        int kept;
    } cases[] = {{1e30f, 1000, 1000}, {2147483647.0f, 50, 50}, {1e30f, 2147483647, 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.most);
        auto* p = Make("glow", true);
        p->emissionRate = c.rate;
        p->maxParticles = c.most;
        p->Play();
        Seconds(0.25f);
        EXPECT_EQ(p->particleCount(), c.kept);
        // Added to the present count this would overflow an int, and the full system still has to
        // take none.
        p->Emit(2147483647);
        EXPECT_EQ(p->particleCount(), c.kept);
    }
}

TEST_F(ParticleSystemTest, ChildrenPlayWithTheParentAndPlayOnAwakeStartsOnEnable) {
    auto* parent = Make("effect", true);
    auto* child = Make("sparks", true);
    child->transform()->SetParent(parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // False leaves the children out, so the child plays on after its parent has stopped.
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());

    engine::GameObject* go = engine::GameObject::Create("auto");
    go->SetActive(false);
    // playOnAwake keeps its default here, and enabling the object is what starts the system.
    auto* autoPlay = go->AddComponent<engine::ParticleSystem>();
    EXPECT_FALSE(autoPlay->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(autoPlay->isPlaying());
}

TEST_F(ParticleSystemTest, TheSpreadIsTheSameEveryRunAndStaysInTheCone) {
    auto run = [this] {
        auto* p = Make("p", true);
        p->startSpeed = 1;
        p->Emit(20);
        std::vector<engine::Vector3> v;
        for (auto& q : p->particles()) v.push_back(q.velocity);
        // The velocities are copied out first. Destroying the system makes the next run start from
        // a new one, not from where this one's spread had got to.
        engine::World::Get().DestroyImmediate(p->gameObject());
        return v;
    };
    auto first = run();
    auto second = run();
    ASSERT_EQ(first.size(), 20u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]);
        // The cone's half angle is 25 degrees; the extra 0.01 allows for rounding.
        EXPECT_LE(engine::Vector3::Angle(first[i], engine::Vector3::forward()), 25.01f);
    }
    // Without this a system that sent each particle the same way would pass the checks above.
    EXPECT_NE(first[0], first[1]);
}

}  // namespace
