#pragma once
// A small level for the camera: a player standing at the origin facing +z and the main camera
// object as the level scenes carry it (rig, orbit camera, motion blur, child "Camera").
#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "foundation/common/CommonData.h"
#include "support/CameraRig.h"
#include "support/GameFixture.h"

class CameraTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        CommonData::Init();  // the level manager sets the wall test's mask
    }

    static PlayerMgr* MakePlayer(const engine::Vector3& pos = {}) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->SetLayer(10);
        go->transform()->SetPosition(pos);
        return go->AddComponent<PlayerMgr>();
    }
    static CameraFollow* MakeCamera() { return cellblock_test::MakeMainCamera(); }
    // A solid box on the sight-blocking layer.
    static engine::GameObject* Wall(const engine::Vector3& pos, const engine::Vector3& size) {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        go->SetLayer(8);
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale(size);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
    // Player and camera, with the camera turned behind the player and settled.
    void MakeLevel() {
        player = MakePlayer();
        rig = MakeCamera();
        orbit = rig->GetThirdPersonFollow();
        Frames(2);
        rig->ShiftToPlayerBack();
        Seconds(3);
    }
    engine::Transform* Cam() const { return rig->transform(); }
    engine::Vector3 Head() const { return player->transform()->position() + engine::Vector3(0, 1.8f, 0); }

    PlayerMgr* player = nullptr;
    CameraFollow* rig = nullptr;
    ThirdPersonFollow* orbit = nullptr;
};
