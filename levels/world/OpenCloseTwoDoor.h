#pragma once
// A swinging double door: both leaves blend between their own closed and open angles.
#include "engine/core/Handle.h"
#include "levels/world/BaseDoor.h"

namespace engine {
class Transform;
}

class OpenCloseTwoDoor : public BaseDoor {
  public:
    void OpenDoor(bool bPlayAudio) override;
    void CloseDoor(bool bPlayAudio) override;
    bool IsAlreadyOpenDoor() const override { return m_bAlreadyOpenDoor; }
    void Update() override;

    engine::Handle<engine::Transform> _trsLeftDoor;
    engine::Handle<engine::Transform> _trsRightDoor;
    engine::Vector3 _vtLeftDoorOpenEuler;  // degrees, local
    engine::Vector3 _vtLeftDoorCloseEuler;
    engine::Vector3 _vtRightDoorOpenEuler;
    engine::Vector3 _vtRightDoorCloseEuler;
    float m_fProcess = 0;  // 0 to 1
    bool m_bOpenDoor = false;
    bool m_bCloseDoor = false;
    float m_fSpeed = 1.4f;  // blend per second
    bool m_bNeedOpen = true;
    bool m_bAlreadyOpenDoor = false;

    static void Register();

  private:
    void Pose(float toOpen);
};
