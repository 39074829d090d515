// The start of a benchmark that plays the game: every engine module and game type installed afresh
// over the shipped resources.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/FoundationTypes.h"
#include "foundation/GameTypes.h"

class AIController;
class GameMgr;

namespace cellblock_bench {

// Engine and game types only, for benchmarks that build their objects by hand.
inline void FreshEngine() {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    InstallEngineModules();
    RegisterGameTypes();
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
}

// The engine with the game's scene list and its tables read anew.
void FreshGame();

// A level manager already running, so its NPCs and player act from the first frame.
GameMgr* RunningLevel();

// A square floor of side `side` on the ground layer, its top at y = 0.
inline engine::GameObject* AddFloor(float side) {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetLayer(8);
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({side, 1, side});
    return floor;
}

// `count` guards set up from the enemy table in a ring of radius 4 m facing the player, who hides
// in a pillar at its centre, so every guard passes the height, angle and distance tests and casts
// its sight ray every frame; stepped `settleFrames` frames of 1/60 s before it is handed back.
std::vector<AIController*> RingOfGuards(int count, int settleFrames);
// Guards whose last sight ray met the pillar: all of them when every one looked.
int SightsBlocked(const std::vector<AIController*>& npcs);

}  // namespace cellblock_bench
