#pragma once
// The shipped player on a floor under a main camera looking along +z, in a level with its manager.
#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "characters/player/ThirdPersonControl.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/states/PlayerStates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "foundation/stats/PlayerData.h"
#include "support/GameFixture.h"
#include "support/PlayerOnFloor.h"

class PlayerTest : public GameTest {
  protected:
    using K = EuAttackInterface;

    void SetUp() override;

    // The stick held at axis for the given frames, then released unless hold is set.
    void Stick(engine::Vector2 axis, int frames, bool hold = false) {
        player->SetPlayerForward();
        for (int i = 0; i < frames; ++i) {
            player->BeginMove(axis);
            Frame();
        }
        if (!hold) player->EndMove();
    }
    engine::Vector3 Pos() const { return player->transform()->position(); }
    K State() const { return player->GetCurAttackInterface(); }
    AnimControl* Anim() const { return player->GetAnimControl(); }

    PlayerMgr* player = nullptr;
    ThirdPersonControl* motor = nullptr;
};
