#pragma once
// Base of the pick-ups lying in a level: while the game runs, the player walking over one gets its
// gain, and the object goes back to its pool with its sparkle.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/pools/EuSpawnType.h"

namespace engine {
class GameObject;
}

class BaseDropItem : public engine::Component {
  public:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void SetDropItemData(int id, int typeId, int count);
    // Gives the gain to the player and removes the pick-up.
    virtual void PickupItem() = 0;

    engine::Handle<engine::GameObject> _objParticle;  // the sparkle, while active
    engine::Handle<engine::GameObject> _objParent;
    int m_iID = -1;  // the story level's scene item id; -1 for NPC drops
    int m_iDropType = 0;
    int m_iDropCount = 0;

    static void Register();

  protected:
    // Back to the spawner's pool of that kind (put away when there is no spawner).
    void ReturnToPool(EuSpawnType kind);
};
