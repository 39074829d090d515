// The guard dog: its wander points and pauses, barking at a near player, the donut, and its listing
// with the level manager.
#include "characters/player/PlayerMgr.h"
#include "engine/anim/Animation.h"
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "levels/GameMgr.h"
#include "npc/dog/Dog.h"
#include "support/GameFixture.h"

namespace {

class DogTest : public GameTest {
  protected:
    // The prefab is switched off before it is moved, so that switching it on happens at `at`: the
    // dog lays its points around the place it has at that moment. The dog returned no longer
    // stands at `at`, because it has already stepped 1 m ahead.
    Dog* MakeDog(engine::Vector3 at = {}) {
        engine::GameObject* go = engine::Instantiate("Prop/Dog");
        EXPECT_NE(go, nullptr);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->SetActive(true);
        return go->GetComponent<Dog>();
    }
    PlayerMgr* MakePlayer(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->transform()->SetPosition(at);
        return go->AddComponent<PlayerMgr>();
    }
    // Asks for one clip by name, so a test can tell the dog's behaviour from the animation as well
    // as from its flags.
    static bool Playing(Dog* dog, const char* clip) {
        return dog->GetComponent<engine::Animation>()->IsPlaying(clip);
    }
};

TEST_F(DogTest, SwitchedOnItLaysFivePointsAroundItselfAndStepsAhead) {
    Dog* dog = MakeDog({4, 0, 4});
    // The order matters, since pointIndex picks from this array: the start itself, then 2 m along
    // +z, -z, -x and +x.
    const engine::Vector3 want[] = {{4, 0, 4}, {4, 0, 6}, {4, 0, 2}, {2, 0, 4}, {6, 0, 4}};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(engine::Vector3::Distance(dog->arrPoint[i], want[i]), 0, 1e-4f) << i;
    // The step ahead comes after the points are laid. Point 0 stays at z 4 while the dog stands at
    // z 5.
    EXPECT_NEAR(engine::Vector3::Distance(dog->transform()->position(), {4, 0, 5}), 0, 1e-4f);
}

TEST_F(DogTest, BarksAtAPlayerWithinThreeMetresAndWandersOnAtThree) {
    struct Case {
        engine::Vector3 offset;
        bool found;
    };
    // Distance is measured in all three axes. The player 2.9 m straight above is found, and (-2.1,
    // 0, -2) is sqrt(4.41 + 4) = 2.9 m away. Exactly 3 m is already out of reach.
    const Case cases[] = {{{2.9f, 0, 0}, true},
                          {{0, 2.9f, 0}, true},
                          {{-2.1f, 0, -2}, true},
                          {{3, 0, 0}, false},
                          {{0, 0, -3.2f}, false}};
    for (const Case& k : cases) {
        Dog* dog = MakeDog();
        // Read after MakeDog, because the offsets must count from where the dog stands now, 1 m
        // ahead of its spawn point.
        engine::Vector3 at = dog->transform()->position();
        PlayerMgr* player = MakePlayer(at + k.offset);
        Frames(2);
        EXPECT_EQ(player->IsFoundByDog(), k.found) << k.offset.x << "," << k.offset.y << "," << k.offset.z;
        EXPECT_EQ(Playing(dog, "dog_attack"), k.found);
        if (k.found) {
            // It turns towards the player and does not walk.
            EXPECT_NEAR(engine::Vector3::Distance(dog->transform()->position(), at), 0, 1e-4f);
        }
        // Both go off before the next round, so that the next dog is tested against its own player
        // and not one left from this case.
        dog->gameObject()->SetActive(false);
        player->gameObject()->SetActive(false);
    }
}

TEST_F(DogTest, WalksToItsPointsAndStandsThreeSecondsWhenItDrawsTheSameOne) {
    Dog* dog = MakeDog();
    // Walk from 1 m ahead back to the start (point 0) at 1 m/s.
    Frame();
    EXPECT_TRUE(Playing(dog, "dog_walk"));
    // The dog heads for point 0 first, without a draw, which is why it walks back to its start.
    EXPECT_EQ(dog->pointIndex, 0);
    // Arrived at its point, a draw of the same point makes it stand.
    dog->transform()->SetPosition(dog->arrPoint[0]);
    // Peeks at the dog's next draw: the state is saved, the same range is drawn, and the state is
    // put back so the dog gets the same number. This holds while the dog's first draw in the next
    // frame is also Range(0, 5).
    engine::Random::State state = engine::Random::GetState();
    int draw = engine::Random::Range(0, 5);
    engine::Random::SetState(state);
    // With the drawn index as its current target and the dog standing on that point, arrival and a
    // repeated draw fall in the same frame.
    dog->pointIndex = draw;
    dog->transform()->SetPosition(dog->arrPoint[draw]);
    Frame();
    EXPECT_TRUE(dog->m_bPlayIdle);
    engine::Vector3 at = dog->transform()->position();
    Seconds(2.9f);
    EXPECT_TRUE(dog->m_bPlayIdle);
    EXPECT_NEAR(engine::Vector3::Distance(dog->transform()->position(), at), 0, 1e-5f);
    bool resumed = false;
    // Having stood 2.9 s, the dog gets up to 12 more frames to move on, which brackets the end of
    // the pause without tying the test to an exact frame.
    for (int i = 0; i < 12 && !resumed; ++i) {
        Frame();
        resumed = !dog->m_bPlayIdle;
    }
    EXPECT_TRUE(resumed) << "the pause lasts 3 s";
}

TEST_F(DogTest, ADonutSendsTheNearestListedDogWhichIsGoneAfterItsPoisoning) {
    // The manager has to exist before the dogs are made, because a dog enters the list when it is
    // switched on.
    engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    GameMgr* mgr = GameMgr::GetInstance();
    ASSERT_NE(mgr, nullptr);
    Dog* nearDog = MakeDog({0, 0, 0});
    Dog* farDog = MakeDog({5, 0, 0});
    EXPECT_EQ(mgr->m_listDog.size(), 2u);
    engine::GameObject* donut = engine::Instantiate("Prop/Donut");
    // After their step ahead the dogs stand at (0, 0, 1) and (5, 0, 1), so the donut is 2 m from
    // the first and 3 m from the second.
    donut->transform()->SetPosition({2, 0, 1});
    mgr->NotifyDogToEatPosionDonut(donut);
    EXPECT_TRUE(nearDog->bToDonut);
    EXPECT_FALSE(farDog->bToDonut);
    EXPECT_FLOAT_EQ(nearDog->speed, 1.5f);
    // At 1.5 m/s the 2 m take about 1.3 s, so 2 s cover the walk and leave the dog in its
    // poisoning clip.
    Seconds(2);
    EXPECT_FALSE(nearDog->bToDonut);
    EXPECT_TRUE(Playing(nearDog, "dog_poisoning"));
    // The wait is taken from the clip itself, so a clip of another length does not break the test.
    float length = nearDog->GetComponent<engine::Animation>()->state("dog_poisoning")->length();
    Seconds(length + 0.1f);
    EXPECT_FALSE(nearDog->gameObject()->activeSelf());
    EXPECT_EQ(mgr->m_listDog.size(), 1u);
    // The donut is left lying: its disappearance names no operation.
    EXPECT_TRUE(donut->activeSelf());
    // A dog farther than 8 m is not sent.
    engine::GameObject* far = engine::Instantiate("Prop/Donut");
    // The remaining dog's points reach no farther than x 7, so this donut is at least 13 m away
    // wherever it has wandered.
    far->transform()->SetPosition({20, 0, 0});
    mgr->NotifyDogToEatPosionDonut(far);
    EXPECT_FALSE(farDog->bToDonut);
}

TEST_F(DogTest, ADogWithoutALevelManagerIsNotListed) {
    Dog* dog = MakeDog();
    engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    EXPECT_TRUE(GameMgr::GetInstance()->m_listDog.empty());
    // Listing happens at the moment of switching on and is not made up for later. Off and on again
    // enters the dog now that a manager exists, and switching off takes it out.
    dog->gameObject()->SetActive(false);
    dog->gameObject()->SetActive(true);
    EXPECT_EQ(GameMgr::GetInstance()->m_listDog.size(), 1u);
    dog->gameObject()->SetActive(false);
    EXPECT_TRUE(GameMgr::GetInstance()->m_listDog.empty());
}

}  // namespace
