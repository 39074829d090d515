#pragma once
// The automatic sliding double door: opens whenever a character walks into its zone and closes when
// one walks out, each leaf sliding 2 m to its own left.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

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

    static void Register();

  private:
    engine::Routine Opening();
    engine::Routine Closing();
    void Place();
};
