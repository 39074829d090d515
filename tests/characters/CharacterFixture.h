#pragma once
// Character models made from the shipped templates in a fresh headless game, with a fighter of a
// chosen kind to own them.
#include <string>

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "characters/player/PlayerMgr.h"
#include "characters/player/ThirdPersonControl.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "support/GameFixture.h"

// A fighter that counts the calls telling it an attack clip has ended.
class TestFighter : public BaseEntity {
  public:
    int attackIdleCalls = 0;
    void PlayAttackIdle() override { ++attackIdleCalls; }
    void GetHit(EuHitWay, float) override {}
    void SetArrowInjure(float) override {}
    void AdjustAttackEuler(BaseEntity*) override {}
    void AdjustAttackPos(BaseEntity*, EuWeaponType) override {}
    float RangedArmorFreeRate(int, float) override { return 1; }
    float MeleeArmorFreeRate(int) override { return 1; }
    float MeleeAvoidRate() override { return 0; }
    float RangedAvoidRate() override { return 0; }
};

class CharacterTest : public GameTest {
  protected:
    // A copy of a model template, under a parent of that name when one is given.
    static AnimControl* Model(const std::string& path = "Model/Prisoner_1",
                              const std::string& parentName = "") {
        engine::Transform* parent = nullptr;
        if (!parentName.empty()) parent = engine::GameObject::Create(parentName)->transform();
        engine::GameObject* go = engine::Instantiate(path, parent);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<AnimControl>() : nullptr;
    }
    // A living fighter of the given kind that owns the model.
    static TestFighter* Own(AnimControl* model, EuCharacter kind = EuCharacter::eu_prisoner1) {
        auto* fighter = engine::GameObject::Create("Fighter")->AddComponent<TestFighter>();
        fighter->m_euCharacterType = kind;
        fighter->m_fFullHP = fighter->m_fHp = 100;
        fighter->m_oAnimControl = model;
        model->SetAttackInterface(fighter, fighter);
        return fighter;
    }
    // A player without a model running ahead on a floor under the stick.
    PlayerMgr* RunningPlayer() {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        floor->transform()->SetPosition({0, -0.5f, 0});
        engine::GameObject* go = engine::GameObject::Create("PlayerMgr");
        go->transform()->SetPosition({0, 0.05f, 0});
        go->AddComponent<engine::CharacterController>()->SetCenter({0, 0.9f, 0});
        go->AddComponent<ThirdPersonControl>();
        PlayerMgr* player = go->AddComponent<PlayerMgr>();
        Frame();
        for (int i = 0; i < 5; ++i) {
            player->BeginMove({0, 1});
            Frame();
        }
        EXPECT_TRUE(player->IsMoving());
        return player;
    }
    static engine::AnimationState* State(AnimControl* model, const std::string& clip) {
        return model->animation()->state(clip);
    }
    static bool Playing(AnimControl* model, const std::string& clip) {
        return model->animation()->IsPlaying(clip);
    }
};
