#pragma once
// The automatic sliding double door: opens whenever a character walks into its zone and closes once
// the last one has walked out, each leaf sliding 2 m to its own left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class SliderDoor : public engine::Component {
  public:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    engine::Handle<engine::Transform> _trsLeftDoor;
    engine::Handle<engine::Transform> _trsRightDoor;
    bool m_bOpenState = false;
    engine::Vector3 leftDoorInitPos, leftDoorEndPos, rightDoorInitPos, rightDoorEndPos;  // local
    float _fProcess = 0;                                                                 // 0 closed to 1 open
    float entenTriggerTime = -100;  // real time of the last entry, seconds
    // The characters' colliders in the zone, the player's and the NPCs' whichever of their two
    // layers they are on.
    std::vector<engine::Handle<engine::Collider>> m_listInZone;

    static void Register();

  private:
    engine::Routine Opening();
    engine::Routine Closing();
    void Place();
    static bool IsCharacter(const engine::Collider* other);
};
