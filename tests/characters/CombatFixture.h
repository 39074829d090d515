#pragma once
// Fighters for the combat tests: NPC bodies with their models, a level manager with its pools, and
// a main camera that sees them (an unseen NPC cannot be punched).
#include <string>

#include "characters/animation/AnimControl.h"
#include "characters/effects/BloodSplatter.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

class GameMgr;

// An NPC that notes every hit and where the watched clip of its attacker stood at that moment.
class TargetDummy : public AIController {
  public:
    engine::Handle<AnimControl> watch;
    EuCharacterAnim watchClip = EuCharacterAnim::eu_default;
    int hits = 0;
    float lastValue = -1;
    EuHitWay lastWay = EuHitWay::eu_manual_kill;
    float hitAt = -1;  // normalized time of the watched clip at the hit

    void GetHit(EuHitWay way, float value) override {
        ++hits;
        lastWay = way;
        lastValue = value;
        if (AnimControl* a = watch.Get()) {
            hitAt = watchClip == EuCharacterAnim::eu_baton_attack ? a->GetBatonAttackNormalizedTime()
                                                                  : a->GetAnimNormalizedTime(watchClip);
        }
        AIController::GetHit(way, value);
    }
    // Arrows reach the health without GetHit's checks; they count as hits all the same.
    void SetArrowInjure(float value) override {
        ++hits;
        lastWay = EuHitWay::eu_arrow;
        lastValue = value;
        AIController::SetArrowInjure(value);
    }
};

class CombatTest : public GameTest {
  protected:
    void SetUp() override;

    // A fighter standing at pos facing yaw degrees about up, with the model of the given path.
    template <typename T = TargetDummy>
    static T* Fighter(const engine::Vector3& pos, float yaw = 0,
                      const std::string& model = "Model/Prisoner_1",
                      EuCharacter kind = EuCharacter::eu_prisoner1) {
        engine::GameObject* go = engine::GameObject::Create("npc");
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles({0, yaw, 0});
        T* fighter = go->AddComponent<T>();
        fighter->m_fFullHP = 100;
        fighter->m_euCharacterType = kind;
        engine::GameObject* body = engine::Instantiate(model, go->transform());
        EXPECT_NE(body, nullptr) << model;
        fighter->m_oAnimControl = body ? body->GetComponent<AnimControl>() : nullptr;
        return fighter;
    }

    GameMgr* level = nullptr;
};
