// A killing shot followed in a level scene: the mark at launch, slow motion while it flies, the
// strike, the stare at the dying NPC, the return to the pool and the orbit camera again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CameraFixture.h"
#include "engine/core/Probes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MotionBlur.h"

using engine::Vector3;

namespace {

// A marked projectile as the weapons fire it: it asks for the kill-cam at launch, flies straight on
// game time, tells the rig of its strike and kill, and goes back to its pool 1.5 s of game time later.
class KillShot : public engine::Component {
  public:
    EuWeaponType weapon = EuWeaponType::eu_pistol_1;
    engine::Handle<engine::Transform> victim;
    float speed = 60;  // metres per game second
    float strikeRealTime = -1;
    bool pooled = false;

    void Start() override {
        transform()->SetForward(victim->position() - transform()->position());
        CameraFollow::GetInstance()->EnterFeatureLens(weapon, transform());
    }
    void Update() override {
        if (strikeRealTime < 0) {
            const Vector3 to = victim->position() - transform()->position();
            const float step = speed * engine::Time::deltaTime();
            if (to.magnitude() > step) {
                transform()->SetPosition(transform()->position() + to.normalized() * step);
                return;
            }
            transform()->SetPosition(victim->position());
            strikeRealTime = engine::Time::realtimeSinceStartup();
            CameraFollow::GetInstance()->HittedCollider();
            CameraFollow::GetInstance()->EnterNPCDeathFeature(victim.Get());
            back = engine::Time::time() + 1.5f;
        } else if (!pooled && engine::Time::time() >= back) {
            pooled = true;
            CameraFollow::GetInstance()->QuitFeatureLens();
            gameObject()->SetActive(false);
        }
    }

  private:
    float back = 0;
};

std::string ReadProbe(const std::string& name) {
    return engine::Probes::Read(name).value_or("<none>");
}

float AngleTo(const engine::Transform* cam, const Vector3& point) {
    return Vector3::Angle(cam->forward(), point - cam->position());
}

class KillCamTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        engine::TypeBuilder<KillShot>("KillShot");
        LoadScene("DormitoryScene");
        player = MakePlayer({0, 0, 0});
        player->transform()->SetForward({1, 0, 0});
        rig = CameraFollow::GetInstance();
        ASSERT_NE(rig, nullptr);
        orbit = rig->GetThirdPersonFollow();
        Frames(2);
        rig->ShiftToPlayerBack();
        Seconds(2);
        engine::GameObject* npc = engine::GameObject::Create("Spine");
        npc->transform()->SetPosition({10, 1.3f, 0});
        spine = npc->transform();
    }
    KillShot* Fire(EuWeaponType weapon) {
        engine::GameObject* go = engine::GameObject::Create("Projectile");
        go->transform()->SetPosition({0.6f, 1.4f, 0});
        auto* shot = go->AddComponent<KillShot>();
        shot->weapon = weapon;
        shot->victim = spine;
        return shot;
    }
    engine::Camera* Main() const { return rig->GetComponent<engine::Camera>(); }

    engine::Transform* spine = nullptr;
};

TEST_F(KillCamTest, FollowsTheShotInSlowMotionUntilItStrikesThenStaresAtTheVictim) {
    struct Case {
        EuWeaponType weapon;
        const char* slowScale;
        float mainView;     // while it flies
        bool childCamera;   // the pistol and the arrow film with the child camera
        float strikeAfter;  // real seconds, about
    };
    // The launch frame still runs at full speed (1 m); the other 8.4 m at 60 m/s take 0.14 s of game
    // time: 1.4 s at a tenth of normal speed. The slug's time eases back from a hundredth, lifted at
    // once by the launch frame's full-length frame time.
    const Case cases[] = {{EuWeaponType::eu_pistol_1, "0.10", 5, true, 1.3f},
                          {EuWeaponType::eu_bow, "0.10", 20, true, 1.3f},
                          {EuWeaponType::eu_shotgun, "0.04", 15, false, 1.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        if (&c != &cases[0]) SetUp();
        const float before = Main()->fieldOfView();
        KillShot* shot = Fire(c.weapon);
        Frame();
        EXPECT_EQ(ReadProbe("camera_driver"), "lens");
        EXPECT_EQ(ReadProbe("time_scale"), c.slowScale);
        EXPECT_FLOAT_EQ(Main()->fieldOfView(), c.mainView);
        EXPECT_EQ(rig->GetChildCamera()->enabled(), c.childCamera);
        EXPECT_TRUE(rig->GetMotionBlur()->enabled());
        EXPECT_TRUE(rig->IsOperateShieldUp());
        EXPECT_FALSE(orbit->enabled());

        const float start = engine::Time::realtimeSinceStartup();
        while (shot->strikeRealTime < 0 && engine::Time::realtimeSinceStartup() - start < 5) {
            Frame();
            if (shot->strikeRealTime >= 0) break;
            // The camera trails on the slowed frame time, so it may fall back; it keeps the shot (the
            // arrow's tip) in the middle of the view.
            const engine::Transform* trs = shot->transform();
            const float tip = c.weapon == EuWeaponType::eu_bow ? 0.125f : 0;
            EXPECT_LT(Vector3::Distance(rig->transform()->position(), trs->position()), 6);
            EXPECT_LT(AngleTo(rig->transform(), trs->position() + trs->forward() * tip), 1);
        }
        ASSERT_GE(shot->strikeRealTime, 0) << "the shot never struck";
        EXPECT_GT(shot->strikeRealTime - start, c.strikeAfter);
        EXPECT_LT(shot->strikeRealTime - start, c.strikeAfter + 0.4f);
        EXPECT_EQ(ReadProbe("time_scale"), "1.00");
        EXPECT_FALSE(rig->GetMotionBlur()->enabled());

        Seconds(1);
        EXPECT_EQ(ReadProbe("camera_driver"), "lens") << "the stare lasts until the shot is pooled";
        EXPECT_LT(AngleTo(rig->transform(), spine->position()), 10);
        Seconds(0.6f);
        EXPECT_TRUE(shot->pooled);
        EXPECT_EQ(ReadProbe("camera_driver"), "orbit");
        EXPECT_EQ(ReadProbe("time_scale"), "1.00");
        EXPECT_FLOAT_EQ(Main()->fieldOfView(), before);
        EXPECT_FALSE(rig->GetChildCamera()->enabled());
        EXPECT_FALSE(rig->IsOperateShieldUp());
        EXPECT_TRUE(orbit->enabled());
        Seconds(2);
        EXPECT_NEAR(Vector3::Distance(rig->transform()->position(), Head()), orbit->GetDistance(), 1e-3f);
        EXPECT_LT(rig->transform()->position().x, -1) << "behind the player again";
    }
}

TEST_F(KillCamTest, SlugSlowMotionEasesBackEvenWithoutAStrike) {
    KillShot* shot = Fire(EuWeaponType::eu_shotgun);
    shot->speed = 0;  // it never reaches the victim
    Frame();
    EXPECT_LT(engine::Time::timeScale(), 0.04f);
    Seconds(2);
    EXPECT_LT(engine::Time::timeScale(), 1);
    Seconds(0.5f);
    EXPECT_GE(engine::Time::timeScale(), 1);
    EXPECT_LT(engine::Time::timeScale(), 1.01f);
}

TEST_F(KillCamTest, ASecondShotDuringTheKillCamKeepsTheFirstProjectile) {
    KillShot* first = Fire(EuWeaponType::eu_pistol_1);
    Frame();
    KillShot* second = Fire(EuWeaponType::eu_pistol_1);
    second->transform()->SetPosition({0.6f, 3, 4});
    second->speed = 0;
    Seconds(0.5f);
    EXPECT_LT(Vector3::Distance(rig->transform()->position(), first->transform()->position()), 1.5f);
    EXPECT_LT(AngleTo(rig->transform(), first->transform()->position()), 1);
}

TEST_F(KillCamTest, LeavingTheLevelDuringAKillCamGivesNormalTimeBack) {
    Fire(EuWeaponType::eu_bow);
    Frame();
    EXPECT_EQ(ReadProbe("time_scale"), "0.10");
    LoadScene("UIScene");
    EXPECT_EQ(CameraFollow::GetInstance(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
