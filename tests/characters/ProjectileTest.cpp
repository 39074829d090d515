#include "WeaponFixture.h"
#include "characters/projectiles/ShellsOfBullet.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using V = engine::Vector3;
constexpr V kMuzzle{0, 1.5f, 0};

class ProjectileTest : public WeaponTest {};

TEST_F(ProjectileTest, ABulletStrikesAWallAfterASixthOfASecondAndGoesBackOnce) {
    Wall(12);
    SimpleBullet* bullet = Bullet(kMuzzle, 12);
    Frames(8);
    EXPECT_FALSE(bullet->isHit);
    Frames(4);  // 1/6 s, and one frame of the ray reaching ahead
    EXPECT_TRUE(bullet->isHit);
    EXPECT_NEAR(bullet->transform()->position().z, 12, 0.01f);
    Seconds(1.4f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    EXPECT_EQ(Waiting(EuSpawnType::eu_bullet), 1);

    // Taken again, it is not sent back by the life time of its earlier flight.
    SimpleBullet* again = Bullet(kMuzzle + V{15, 0, 0}, 12);  // clear of the wall
    EXPECT_EQ(again, bullet);
    Seconds(4.5f);  // past the first launch's 5 s
    EXPECT_TRUE(again->gameObject()->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_EQ(Waiting(EuSpawnType::eu_bullet), 1);
}

TEST_F(ProjectileTest, EachProjectileHitsOnlyTheFightersItMayHit) {
    struct Case {
        const char* what;
        EuSpawnType kind;
        EuCharacter shooter;
        EuCharacter victim;
        bool hits;
    };
    const Case cases[] = {
        {"player bullet on NPC", EuSpawnType::eu_bullet, EuCharacter::eu_man, EuCharacter::eu_police1, true},
        {"NPC bullet on NPC", EuSpawnType::eu_bullet, EuCharacter::eu_police1, EuCharacter::eu_prisoner1,
         false},
        {"NPC slug on other kind", EuSpawnType::eu_shotgun_bullet, EuCharacter::eu_police1,
         EuCharacter::eu_prisoner1, true},
        {"NPC slug on own kind", EuSpawnType::eu_shotgun_bullet, EuCharacter::eu_police1,
         EuCharacter::eu_police1, false},
        {"NPC arrow on other kind", EuSpawnType::eu_arrow, EuCharacter::eu_police1, EuCharacter::eu_prisoner1,
         true},
        {"NPC arrow on own kind", EuSpawnType::eu_arrow, EuCharacter::eu_police1, EuCharacter::eu_police1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TargetDummy* victim = Body({0, 0, 10}, c.victim);
        Frame();
        const V from{0, 1.2f, 0};
        if (c.kind == EuSpawnType::eu_bullet) Bullet(from, 10, c.shooter, 10);
        if (c.kind == EuSpawnType::eu_shotgun_bullet) Slug(from, 10, c.shooter, 10);
        if (c.kind == EuSpawnType::eu_arrow) Arrow(from, 10, c.shooter, 10);
        Seconds(0.6f);
        EXPECT_EQ(victim->GetHP() < 100, c.hits);
        Seconds(5);
        EXPECT_EQ(Waiting(c.kind), 1);
        engine::Destroy(victim->gameObject());
        Frame();
    }
}

TEST_F(ProjectileTest, StrikesBeyondTheWeaponsRangeDealNothing) {
    TargetDummy* victim = Body({0, 0, 25}, EuCharacter::eu_police1);
    Frame();
    SimpleBullet* bullet = Bullet({0, 1.2f, 0}, 30);
    Seconds(0.5f);
    EXPECT_TRUE(bullet->isHit);
    EXPECT_FLOAT_EQ(victim->GetHP(), 100);
    // Hidden where it struck until its life time ends.
    Seconds(4);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    Seconds(1);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(ProjectileTest, RaysSkipTheLayersOfTheirKind) {
    // A see-through fence stops bullets and slugs but not arrows.
    Wall(6, 17);
    SimpleBullet* bullet = Bullet(kMuzzle, 12);
    ShotgunBullet* slug = Slug(kMuzzle + V{1, 0, 0}, 12, EuCharacter::eu_man);
    ArrowFly* arrow = Arrow(kMuzzle + V{-1, 0, 0}, 12);
    Seconds(0.5f);
    EXPECT_TRUE(bullet->isHit);
    EXPECT_TRUE(slug->isHit);
    EXPECT_FALSE(arrow->_bHasHit);
    EXPECT_GT(arrow->transform()->position().z, 7);
}

TEST_F(ProjectileTest, AnArrowStaysWhereItStrikesAndGoesBackTwoSecondsLater) {
    TargetDummy* dead = Body({0, 0, 8}, EuCharacter::eu_police1);
    Frame();
    dead->m_fHp = 0;
    ArrowFly* arrow = Arrow({0, 1.2f, 0}, 8, EuCharacter::eu_man, 30);
    Seconds(0.5f);
    EXPECT_TRUE(arrow->_bHasHit);
    EXPECT_EQ(dead->hits, 0);
    const V stuck = arrow->transform()->position();
    Seconds(1.4f);  // struck after about 0.21 s
    EXPECT_EQ(arrow->transform()->position(), stuck);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_EQ(Waiting(EuSpawnType::eu_arrow), 1);
}

TEST_F(ProjectileTest, AnArrowThatLeavesItsRangeStillGoesBack) {
    ArrowFly* arrow = Arrow(kMuzzle, 50);  // 237.5 m a second, out of range in a tenth
    Seconds(0.5f);
    EXPECT_TRUE(arrow->IsReturning());
    Seconds(2);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_EQ(Waiting(EuSpawnType::eu_arrow), 1);

    // A slow arrow in range goes back once its flight time is over.
    ArrowFly* slow = Arrow(kMuzzle, 1);  // 4.75 m a second, in range for over 4 s
    Seconds(2.9f);
    EXPECT_FALSE(slow->IsReturning());
    Seconds(0.2f);
    EXPECT_TRUE(slow->IsReturning());
    Seconds(2.1f);
    EXPECT_FALSE(slow->gameObject()->activeSelf());
}

TEST_F(ProjectileTest, AKillCamShotSlowsTimeOnlyUntilItStrikes) {
    TargetDummy* victim = Body({0, 0, 8}, EuCharacter::eu_police1);
    Frame();
    Bullet({0, 1.2f, 0}, 8, EuCharacter::eu_man, 500, true);
    EXPECT_TRUE(rig->IsDoingLensFeature());
    Frame();
    EXPECT_LT(engine::Time::timeScale(), 0.5f);
    Seconds(2);  // 0.2 s of game time
    EXPECT_FALSE(victim->IsAlive());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    Seconds(1.6f);
    EXPECT_FALSE(rig->IsDoingLensFeature());

    // A kill-cam bullet that strikes a wall beyond its range gives normal time back at once.
    Wall(25);
    SimpleBullet* far = Bullet(kMuzzle, 25, EuCharacter::eu_man, 500, true);
    Frame();
    EXPECT_LT(engine::Time::timeScale(), 0.5f);
    Seconds(3);
    EXPECT_TRUE(far->isHit);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // A bullet with the mark but only 7 m to fly never starts the kill-cam.
    Seconds(5);
    Bullet(kMuzzle + V{3, 0, 0}, 7, EuCharacter::eu_man, 500, true);
    EXPECT_FALSE(rig->IsDoingLensFeature());
}

TEST_F(ProjectileTest, ASlugWithoutTheKillCamLeavesARunningOneAlone) {
    Bullet(kMuzzle + V{5, 0, 0}, 10, EuCharacter::eu_man, 10, true);
    ASSERT_TRUE(rig->IsDoingLensFeature());
    engine::Time::SetTimeScale(1);  // as if it had struck; its return is still to come
    TargetDummy* victim = Body({0, 0, 8}, EuCharacter::eu_police1);
    Frame();
    Slug({0, 1.2f, 0}, 8, EuCharacter::eu_man, 500);
    Seconds(0.5f);
    EXPECT_FALSE(victim->IsAlive());
    Seconds(1.3f);
    EXPECT_EQ(Waiting(EuSpawnType::eu_shotgun_bullet), 1);
    EXPECT_TRUE(rig->IsDoingLensFeature());

    // An NPC's slug during a sneak kill leaves the sneak path the one driver.
    Seconds(4);  // the kill-cam bullet's life time is over
    ASSERT_FALSE(rig->IsDoingLensFeature());
    TargetDummy* sneaked = Body({4, 0, 2}, EuCharacter::eu_police1);
    TargetDummy* prisoner = Body({-4, 0, 8}, EuCharacter::eu_prisoner1);
    Frame();
    rig->ShiftToSneakView(sneaked->transform(), EuWeaponType::eu_bare_handed);
    ASSERT_EQ(rig->CurrentDriver(), std::string("sneak"));
    Slug({-4, 1.2f, 0}, 8, EuCharacter::eu_police1, 500);
    Seconds(2);
    EXPECT_FALSE(prisoner->IsAlive());
    EXPECT_EQ(Waiting(EuSpawnType::eu_shotgun_bullet), 1);
    EXPECT_FALSE(rig->GetThirdPersonFollow()->enabled()) << "the orbit camera stays off";
    EXPECT_EQ(rig->CurrentDriver(), std::string("sneak"));
}

TEST_F(ProjectileTest, APooledSlugGetsItsPelletsBackAfterAKillCamSpread) {
    TargetDummy* victim = Body({0, 0, 10}, EuCharacter::eu_police1);
    Frame();
    ShotgunBullet* slug = Slug({0, 1.2f, 0}, 10, EuCharacter::eu_man, 500, true);
    ASSERT_TRUE(slug->_bSpreadSmallBullet);
    Seconds(20);  // the slug's kill-cam runs at a hundredth of normal time until it strikes
    EXPECT_FALSE(victim->IsAlive());
    EXPECT_FALSE(slug->gameObject()->activeSelf());
    for (auto& pellet : slug->arrSmallBullet) EXPECT_FALSE(pellet->gameObject()->activeSelf());

    ShotgunBullet* again = Slug(kMuzzle + V{3, 0, 0}, 10, EuCharacter::eu_man);
    ASSERT_EQ(again, slug);
    EXPECT_FALSE(again->_bSpreadSmallBullet);
    for (auto& pellet : again->arrSmallBullet) {
        EXPECT_TRUE(pellet->gameObject()->activeInHierarchy());
        EXPECT_LT(pellet->localPosition().magnitude(), 0.05f);
    }
}

TEST_F(ProjectileTest, ACaseJumpsOffForHalfASecondAndGoesBack) {
    engine::GameObject* obj = Pool().Spawn(EuSpawnType::eu_shells);
    obj->transform()->SetPosition(kMuzzle);
    auto* shell = obj->GetComponent<ShellsOfBullet>();
    shell->BounceShell();
    Seconds(0.25f);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_NE(obj->transform()->position(), kMuzzle);
    Seconds(0.3f);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->transform()->position(), shell->m_oBezier.p3);
}
