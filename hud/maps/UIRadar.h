#pragma once
// A round radar over a sprite: the NPCs within its scan distance as the minimap's dots, placed by
// their bearing from the player's facing. Nothing in the game builds one.
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
class UISprite;
}  // namespace engine

class UIRadar {
  public:
    explicit UIRadar(engine::UISprite* sprite);

    // Places the dots of the listed NPCs up to the first one without a dot.
    void Update();
    // The dot's place on the radar: within half the radar's size on each axis.
    engine::Vector3 DrawBlip(const engine::Vector3& playerPos, const engine::Vector3& npcPos,
                             float distance) const;

    float m_fScanMaxDistance = 20;
    int m_radarSize = 100;

  private:
    engine::Handle<engine::Transform> m_trsPlayer;
    engine::Handle<engine::GameObject> m_objTarget;
    engine::Handle<engine::UISprite> m_sprite;
};
