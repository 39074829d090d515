/*
 * Checks how weapons come into being and how their ammunition counts.
 * PlayerAttackState::CreateWeapon turns a weapon type into a weapon object for a wielder, while
 * WeaponFactory yields the bare model, posed by GetWeaponPose. The weapon tests share a wielder
 * with a right hand, under which the models are hung, and one of them swaps the weapon held by an
 * attack state. The ammunition tests need no level and work on the counters alone.
 */
#include <memory>
#include <string>

#include "WeaponFixture.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/states/PlayerStates.h"
#include "characters/weapons/Arrow.h"
#include "characters/weapons/BareHandWeapon.h"
#include "characters/weapons/BatonWeapon.h"
#include "characters/weapons/BowWeapon.h"
#include "characters/weapons/KnifeWeapon.h"
#include "characters/weapons/MachineGun.h"
#include "characters/weapons/Pistol.h"
#include "characters/weapons/PistolWeapon.h"
#include "characters/weapons/ShotGun.h"
#include "characters/weapons/WeaponFactory.h"
#include "characters/weapons/WrenchWeapon.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using INTERACTIONSTATE::PlayerAttackState;
using W = EuWeaponType;

class WeaponFactoryTest : public WeaponTest {
  protected:
    void SetUp() override {
        WeaponTest::SetUp();
        wielder = Body(engine::Vector3::zero());
        // Weapon models are parented to this transform, so the hand must exist and be assigned
        // before a test creates a weapon.
        wielder->_trsRightHand = engine::GameObject::Create("RightHand")->transform();
        wielder->_trsRightHand->SetParent(wielder->transform(), false);
        // The leading :: is needed because the fixture has a method named Arrow, which hides the
        // class of that name inside its members.
        wielder->m_oRangedConsumption = std::make_shared<::Arrow>(0);
    }
    TargetDummy* wielder = nullptr;
};

// Gives the table a plain function pointer for each class. The cast also accepts classes derived
// from T and answers false for null.
template <typename T>
bool Is(BaseWeapon* w) {
    return dynamic_cast<T*>(w) != nullptr;
}

TEST_F(WeaponFactoryTest, EveryWeaponKindGetsItsClassAndItsModelHiddenInTheHand) {
    struct Case {
        W type;
        bool (*isClass)(BaseWeapon*);
        const char* model;  // null: no model
    };
    // Several kinds share a class, such as the axe, hammer and pan with BatonWeapon, so the loop
    // checks the weapon's type as well. Bare hands and the knuckle also share one, but only the
    // knuckle has a model.
    const Case cases[] = {
        {W::eu_bare_handed, Is<BareHandWeapon>, nullptr},
        {W::eu_knuckle, Is<BareHandWeapon>, "Knuckle"},
        {W::eu_knife, Is<KnifeWeapon>, "Knife"},
        {W::eu_baton, Is<BatonWeapon>, "Baton"},
        {W::eu_wrench, Is<WrenchWeapon>, "Wrench"},
        {W::eu_axe, Is<BatonWeapon>, "Axe"},
        {W::eu_hammer, Is<BatonWeapon>, "Hammer"},
        {W::eu_pan, Is<BatonWeapon>, "Pan"},
        {W::eu_glassbottle, Is<BatonWeapon>, "GlassBottle"},
        {W::eu_pistol_1, Is<PistolWeapon>, "Pistol1"},
        {W::eu_pistol_3, Is<PistolWeapon>, "Pistol3"},  // 202 takes the third pistol's model
        {W::eu_pistol_2, Is<PistolWeapon>, "Pistol2"},
        {W::eu_machinegun, Is<MachineGun>, "MachineGun"},
        {W::eu_machinegun_2, Is<MachineGun>, "ak47gun_normal"},
        {W::eu_machinegun_3, Is<MachineGun>, "ak47gun_gold"},
        {W::eu_machinegun_4, Is<MachineGun>, "m4a1gun_2"},  // 207 and 208 swap the rifles
        {W::eu_machinegun_5, Is<MachineGun>, "m4a1gun_1"},
        {W::eu_shotgun, Is<ShotGun>, "ShotGun"},
        {W::eu_bow, Is<BowWeapon>, "Bow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.type));
        std::unique_ptr<BaseWeapon> weapon = PlayerAttackState::CreateWeapon(wielder, c.type);
        ASSERT_NE(weapon, nullptr);
        EXPECT_TRUE(c.isClass(weapon.get()));
        EXPECT_EQ(weapon->WeaponType(), c.type);
        engine::GameObject* model = weapon->GetWeaponObject();
        // A weapon without a model must still accept being activated and destroyed. The row ends
        // here because the checks below read the model.
        if (!c.model) {
            EXPECT_EQ(model, nullptr);
            weapon->Active(true);
            weapon->DestroyWeapon();
            continue;
        }
        ASSERT_NE(model, nullptr);
        // The engine adds "(Clone)" to the name of an instantiated object, so "Knife" is found as
        // "Knife(Clone)".
        EXPECT_EQ(model->name(), std::string(c.model) + "(Clone)");
        EXPECT_EQ(model->transform()->parent(), wielder->_trsRightHand.Get());
        // The pose is relative to the hand, so the model follows the hand as it moves.
        EXPECT_EQ(model->transform()->localPosition(), WeaponFactory::GetWeaponPose(c.type)->position);
        EXPECT_EQ(model->layer(), 10);
        EXPECT_FALSE(model->activeSelf());
        // The model is shown only between EnterAttack and QuitAttack: it starts hidden, and
        // quitting hides it again without destroying it.
        weapon->EnterAttack();
        EXPECT_TRUE(model->activeSelf());
        weapon->QuitAttack();
        EXPECT_FALSE(model->activeSelf());
        weapon->DestroyWeapon();
        EXPECT_EQ(weapon->GetWeaponObject(), nullptr);
        // A frame passes before the next row puts another model in the same hand.
        Frame();
    }
}

TEST_F(WeaponFactoryTest, KindsWithoutAWeaponGiveNoneAndSayWhich) {
    EXPECT_EQ(PlayerAttackState::CreateWeapon(wielder, W::eu_null), nullptr);
    EXPECT_EQ(PlayerAttackState::CreateWeapon(wielder, static_cast<W>(999)), nullptr);
    // The capture starts after the attack state's calls, so the messages checked below come from
    // the factory.
    engine::LogCapture log;
    WeaponFactory factory;
    EXPECT_EQ(factory.CreateWeapon(nullptr, W::eu_null), nullptr);
    EXPECT_EQ(factory.CreateWeapon(nullptr, static_cast<W>(999)), nullptr);
    // The factory has no object for bare hands, although the attack state does make a weapon for
    // them. A null model is therefore not a failure for this kind.
    EXPECT_EQ(factory.CreateWeapon(nullptr, W::eu_bare_handed), nullptr);
    EXPECT_TRUE(log.Contains("not create weapon type: eu_null"));
    // A value outside the enum is logged by its number, while eu_null above is logged by its name.
    EXPECT_TRUE(log.Contains("not create weapon type: 999"));
    EXPECT_EQ(factory.GetObjectInResourcesFold(static_cast<W>(300)), nullptr);
    EXPECT_TRUE(log.Contains("not deal type 300"));
}

TEST_F(WeaponFactoryTest, AModelInALevelMarksItsSharedMaterialAsLitByProbes) {
    WeaponFactory factory;
    engine::GameObject* first = factory.CreateWeapon(nullptr, W::eu_knife);
    ASSERT_NE(first, nullptr);
    auto material = first->GetComponentInChildren<engine::Renderer>()->sharedMaterial();
    // Creating the first knife may already have set the value. Clearing it here makes the second
    // creation responsible for the 1 read at the end, and the material can show it because both
    // knives share it.
    material->SetFloat("_IsExistLightProbe", 0);
    engine::GameObject* second = factory.CreateWeapon(nullptr, W::eu_knife);
    ASSERT_NE(second, nullptr);
    // With no hand the pose is the world pose, as for a weapon lying in the level.
    EXPECT_EQ(second->transform()->position(), WeaponFactory::GetWeaponPose(W::eu_knife)->position);
    EXPECT_FLOAT_EQ(material->GetFloat("_IsExistLightProbe"), 1);
}

TEST_F(WeaponFactoryTest, EachGunBuilderHoldsItsOwnModelAtItsKindsPose) {
    using Build = engine::GameObject* (WeaponFactory::*)(engine::Transform*) const;
    struct Case {
        Build build;
        const char* model;
        W posed;
    };
    // The last column names the kind whose pose is used, which is not always the model's own. All
    // three pistols use the pose of eu_pistol_1, the two ak47 models that of eu_machinegun_2 and
    // the two m4a1 models that of eu_machinegun_4.
    const Case cases[] = {
        {&WeaponFactory::CreatePistol_1, "Pistol1", W::eu_pistol_1},
        {&WeaponFactory::CreatePistol_2, "Pistol2", W::eu_pistol_1},
        {&WeaponFactory::CreatePistol_3, "Pistol3", W::eu_pistol_1},
        {&WeaponFactory::CreateMachineGun2, "ak47gun_normal", W::eu_machinegun_2},
        {&WeaponFactory::CreateMachineGun3, "ak47gun_gold", W::eu_machinegun_2},
        {&WeaponFactory::CreateMachineGun4, "m4a1gun_2", W::eu_machinegun_4},
        {&WeaponFactory::CreateMachineGun5, "m4a1gun_1", W::eu_machinegun_4},
    };
    WeaponFactory factory;
    engine::Transform* hand = wielder->_trsRightHand.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        engine::GameObject* model = (factory.*c.build)(hand);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), std::string(c.model) + "(Clone)");
        EXPECT_EQ(model->transform()->parent(), hand);
        EXPECT_EQ(model->transform()->localPosition(), WeaponFactory::GetWeaponPose(c.posed)->position);
    }
    // This lookup has nothing for a knife, even though CreateWeapon can build one.
    EXPECT_EQ(factory.GetObjectInPrefabsFold(W::eu_knife), nullptr);
}

TEST_F(WeaponFactoryTest, AnAttackStateGivenANewWeaponDropsTheOldModel) {
    std::shared_ptr<BaseWeapon> knife = PlayerAttackState::CreateWeapon(wielder, W::eu_knife);
    std::shared_ptr<BaseWeapon> baton = PlayerAttackState::CreateWeapon(wielder, W::eu_baton);
    INTERACTIONSTATE::MeleeAttackState state(knife);
    // Changing the weapon destroys the old model but not the old weapon object, which the local
    // shared pointer keeps alive so that it can still be asked. Both models hang in the same hand,
    // so the new one must be seen to survive.
    state.ChangeWeapon(baton);
    EXPECT_EQ(knife->GetWeaponObject(), nullptr);
    EXPECT_EQ(state.m_oWeapon, baton);
    ASSERT_NE(baton->GetWeaponObject(), nullptr);
}

TEST(AmmunitionTest, AMagazineEmptiesAndRefillsWhileArrowsNeverRunOut) {
    Pistol magazine(3);
    EXPECT_FALSE(magazine.IsTmpEquip());
    EXPECT_TRUE(magazine.Shoot());
    EXPECT_TRUE(magazine.Shoot());
    EXPECT_TRUE(magazine.Shoot());
    // Three rounds allow three shots. The fourth is refused and leaves the count at 0 instead of
    // taking it below.
    EXPECT_FALSE(magazine.Shoot());
    EXPECT_EQ(magazine.GetRemainBulletCount(), 0);
    magazine.UpdateNewBullet(2, true);
    EXPECT_TRUE(magazine.IsTmpEquip());
    EXPECT_EQ(magazine.GetRemainBulletCount(), 2);

    ::Arrow quiver(-1);
    EXPECT_TRUE(quiver.IsTmpEquip());
    // Here -1 marks an endless supply and is not a count: fifty shots succeed and none is
    // subtracted.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(quiver.Shoot());
    EXPECT_EQ(quiver.GetRemainBulletCount(), -1);
}

TEST(AmmunitionTest, ANegativeMagazineIsLoggedAndNeverFires) {
    // The capture has to exist before the magazine, because the constructor does the logging.
    engine::LogCapture log;
    Pistol magazine(-2);
    EXPECT_TRUE(log.Contains("Invalid params"));
    // A negative magazine is not endless, unlike the quiver's -1. The shot is refused and -2 stays
    // as it was given.
    EXPECT_FALSE(magazine.Shoot());
    EXPECT_EQ(magazine.GetRemainBulletCount(), -2);
}
