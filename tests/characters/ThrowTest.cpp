/*
 * Throws pooled grenades and bottles and follows them through flight, bounce, burst and return to
 * the pool. The fixture helpers take an object from the pool, place it and throw it with a
 * velocity, a damage and a fuse in seconds. From there time alone drives it: the fuse or a touch
 * of the floor sets off the effect, which hurts the bodies around it and later goes back to its
 * own pool. Checks on damage and on waiting objects therefore depend on how much time has passed
 * since the throw.
 */
#include "WeaponFixture.h"
#include "characters/player/PlayerMgr.h"
#include "characters/projectiles/FireParticalSystemController.h"
#include "characters/projectiles/Grenate.h"
#include "characters/projectiles/MolotovCocktail.h"

using V = engine::Vector3;

class ThrowTest : public WeaponTest {
  protected:
    // The component sits on a pooled carrier, and Throw is told which grenade type to use with it.
    // The carrier is placed before the throw, so the flight starts at pos.
    Grenate* Grenade(const V& pos, const V& velocity, float fuse, float damage = 100) {
        engine::GameObject* carrier = Pool().Spawn(EuSpawnType::eu_greande_parent);
        carrier->transform()->SetPosition(pos);
        auto* grenade = carrier->GetComponent<Grenate>();
        grenade->Throw(EuSpawnType::eu_grenade, damage, velocity, fuse);
        return grenade;
    }
    // The bottle needs no separate carrier: the pooled object holds the component itself.
    MolotovCocktail* Bottle(const V& pos, const V& velocity, float fuse, float damage = 10) {
        engine::GameObject* obj = Pool().Spawn(EuSpawnType::eu_molotov_cocktail);
        obj->transform()->SetPosition(pos);
        auto* bottle = obj->GetComponent<MolotovCocktail>();
        bottle->Throw(damage, velocity, fuse);
        return bottle;
    }
};

TEST_F(ThrowTest, AGrenadeFliesAnArcAndBouncesUntilItsFuseEnds) {
    Floor();
    Grenate* grenade = Grenade({0, 2, 0}, {0, 4, 5}, 3);
    Seconds(0.4f);
    const V p = grenade->transform()->position();
    EXPECT_NEAR(p.z, 2, 0.1f);
    // With a pull of 10 m/s² the height after 0.4 s is 2 + 1.6 - 0.8 = 2.8.
    EXPECT_NEAR(p.y, 2 + 4 * 0.4f - 5 * 0.4f * 0.4f, 0.1f);
    Seconds(1.6f);  // landed by now, losing most of its speed at each bounce
    EXPECT_TRUE(grenade->m_bThrowFlag);
    EXPECT_GT(grenade->transform()->position().y, -0.05f);
    // It left the hand at about 6.4 m/s, so a speed below 5 shows what the bounces took.
    EXPECT_LT(grenade->velocityDir.magnitude(), 5);
    Seconds(1.1f);
    EXPECT_FALSE(grenade->m_bThrowFlag);
    EXPECT_TRUE(grenade->gameObject()->activeSelf());  // the blast shows for 2 s
    Seconds(2.1f);
    EXPECT_FALSE(grenade->gameObject()->activeSelf());
    // Three objects go back separately: the carrier, the blast effect and the grenade itself.
    EXPECT_EQ(Waiting(EuSpawnType::eu_greande_parent), 1);
    EXPECT_EQ(Waiting(EuSpawnType::eu_grenade_bomb), 1);
    EXPECT_EQ(Waiting(EuSpawnType::eu_grenade), 1);
}

TEST_F(ThrowTest, ThrownItemsPassThroughCharactersButNotWalls) {
    Wall(3, 10);  // a body on the character layer
    Grenate* grenade = Grenade({0, 1.5f, 0}, {0, 0, 20}, 0.5f);
    Seconds(0.3f);
    // 20 m/s for 0.3 s is 6 m, so the grenade is past the body at z = 3 and was not turned back by
    // it.
    EXPECT_GT(grenade->transform()->position().z, 4);
    Wall(12);
    MolotovCocktail* bottle = Bottle({0, 1.5f, 8}, {0, 2, 20}, 3);
    Seconds(0.3f);
    // Back off the wall at half speed.
    EXPECT_LT(bottle->velocityDir.z, -9);
    EXPECT_GT(bottle->velocityDir.z, -11);
}

TEST_F(ThrowTest, ABlastHurtsTheNPCsAroundItAndNeverThePlayer) {
    // Up to 40 % of the squared radius of 5 the blast does full damage: 3 m gives 9 / 25 = 0.36.
    // At 4.5 m it is 0.81 - 0.4 = 0.41 less, which leaves 59. The third body is within the radius
    // but too high, the fourth beyond it.
    struct Case {
        V pos;
        float damage;  // of a 100 blast
    };
    const Case cases[] = {
        {{3, 0, 0}, 100},
        {{0, 0, 4.5f}, 100 * (1 - (20.25f / 25 - 0.4f))},
        {{0, 2.5f, 2}, 0},  // too far above
        {{5.5f, 0, 0}, 0},
    };
    std::vector<TargetDummy*> npcs;
    for (const Case& c : cases) npcs.push_back(Body(c.pos, EuCharacter::eu_police1));
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerMgr>();
    Frame();
    player->m_fFullHP = player->m_fHp = 100;
    // 1000 points let each body outlive the blast, so the loss can be read off directly.
    for (TargetDummy* npc : npcs) npc->m_fFullHP = npc->m_fHp = 1000;
    // Goes off at the origin, where the player was created and never moved from, so distance
    // cannot be what spares him.
    Grenade(V::zero(), V::zero(), 0.05f);
    Seconds(0.2f);
    for (size_t i = 0; i < npcs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(1000 - npcs[i]->GetHP(), cases[i].damage, 0.01f);
        EXPECT_EQ(npcs[i]->hits, cases[i].damage > 0 ? 1 : 0);
        if (cases[i].damage > 0) {
            EXPECT_EQ(npcs[i]->lastWay, EuHitWay::eu_grenade);
        }
    }
    EXPECT_FLOAT_EQ(player->GetHP(), 100);
}

TEST_F(ThrowTest, ABottleOnTheFloorBurstsIntoAFireThatTicksForSixSeconds) {
    Floor();
    TargetDummy* near = Body({2, 0, 0}, EuCharacter::eu_police1);
    TargetDummy* far = Body({4.5f, 0, 0}, EuCharacter::eu_police1);
    Frame();
    near->m_fFullHP = near->m_fHp = 1000;
    MolotovCocktail* bottle = Bottle({0, 0.5f, 0}, {0, -2, 0}, 5, 10);
    Seconds(0.3f);
    EXPECT_FALSE(bottle->gameObject()->activeSelf());  // burst the frame after touching the floor
    engine::GameObject* fire = bottle->objBombEffect.Get();
    ASSERT_NE(fire, nullptr);
    EXPECT_NEAR(fire->transform()->position().y, 0.1f, 0.01f);
    EXPECT_EQ(near->hits, 1);  // the first tick comes at once
    EXPECT_EQ(near->lastWay, EuHitWay::eu_molotov);
    Seconds(5.5f);
    // A tick each half second from the first touch, at 0, 0.5 and so on up to 5.5, makes 12. The
    // fire ends at six seconds without a thirteenth.
    EXPECT_EQ(near->hits, 12);
    EXPECT_TRUE(fire->activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_EQ(near->hits, 12);
    EXPECT_EQ(far->hits, 0);
    EXPECT_EQ(Waiting(EuSpawnType::eu_fire_effect), 1);
}

TEST_F(ThrowTest, ABottleBurstingHighUpBurnsWhereItIs) {
    Floor();
    // The tiny fuse ends the flight almost where it began. The fire must stay up there and not be
    // set down 0.1 above the floor, as it is for a bottle that lands.
    MolotovCocktail* bottle = Bottle({0, 12, 0}, V::zero(), 0.01f);
    Frames(2);
    engine::GameObject* fire = bottle->objBombEffect.Get();
    ASSERT_NE(fire, nullptr);
    EXPECT_GT(fire->transform()->position().y, 11.9f);
}
