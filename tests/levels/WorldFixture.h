#pragma once
// A shipped level scene with a walking stand-in for the player (named "Player", a kinematic body on
// the character layer), its heads-up display and an audio registry that remembers what it played;
// bodies are moved by their transforms and the frames are stepped.
#include <algorithm>
#include <string>
#include <vector>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/common/Layer.h"
#include "hud/display/ControlUI.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

// Plays nothing; keeps the list of sounds asked for.
class WorldEar : public BaseAudio {
  public:
    void LoadMusicAudio() override {}
    void LoadSoundAudio() override {}
    void Play(EuAudioType audioType) override { heard.push_back(audioType); }
    int Count(EuAudioType type) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), type));
    }
    std::vector<EuAudioType> heard;
};

class WorldTest : public GameTest {
  protected:
    // Loads the scene, makes the player, the display and the ear, and sets the game running.
    void EnterScene(const std::string& scene, const engine::Vector3& playerAt);
    // A body the triggers see: a kinematic capsule on the character layer.
    static engine::GameObject* MakeBody(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* body = engine::GameObject::Create(name);
        body->SetLayer(Layer::CHARACTER);
        body->transform()->SetPosition(at);
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return body;
    }
    void Walk(engine::GameObject* body, const engine::Vector3& to, int frames = 3) {
        body->transform()->SetPosition(to);
        Frames(frames);
    }
    void WalkPlayer(const engine::Vector3& to, int frames = 3) { Walk(player->gameObject(), to, frames); }
    bool Offered(EuActionType type) const {
        return hud && hud->IsActionOffered() && hud->GetOfferedAction() == type;
    }
    void Press() {
        ASSERT_NE(hud, nullptr);
        hud->ClickActionBtn();
        Frame();
    }

    WorldEar* ear = nullptr;
    PlayerMgr* player = nullptr;
    ControlUI* hud = nullptr;
};
