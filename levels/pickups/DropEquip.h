#pragma once
// A weapon or prop lying in the level, shown by its own model on a floating holder; the player takes
// it at once and the pick-up is destroyed rather than pooled.
#include <string>

#include "levels/pickups/BaseDropItem.h"

class DropEquip : public BaseDropItem {
  public:
    void PickupItem() override;
    // Puts the model under the holder at scale 1.5 and keeps what it gives.
    void SetEquipInfo(int id, engine::GameObject* objEquip, int equipType,
                      const std::string& equipContentData);

    engine::Handle<engine::GameObject> objFloatAnimPrent;  // the holder that floats
    engine::Handle<engine::GameObject> m_objEquip;
    int m_iEquipType = 0;  // 1 melee weapon, 2 ranged weapon, 3 prop
    // Integers joined by '_': melee id and level; ranged id, level, bullet id and count; prop id and count.
    std::string m_strEquipContentData;

    // The pool a prop's model comes from; eu_null for other ids.
    static EuSpawnType PoolOfProp(int propId);

    static void Register();
};
