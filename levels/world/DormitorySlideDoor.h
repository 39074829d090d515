#pragma once
// A sliding cell door: the leaf slides 1.1 m to its own left in half a second, either way, turning
// back from wherever it is when asked the other way.
#include "engine/core/Handle.h"
#include "levels/world/BaseDoor.h"

namespace engine {
class Transform;
}

class DormitorySlideDoor : public BaseDoor {
  public:
    void Awake() override;
    void OpenDoor(bool bPlayAudio) override;
    void CloseDoor(bool bPlayAudio) override;
    bool IsAlreadyOpenDoor() const override { return m_bOpenState; }

    engine::Handle<engine::Transform> m_trsDoor;  // the moving leaf
    engine::Vector3 m_vtClosePos;                 // local
    engine::Vector3 m_vtOpenPos;                  // local
    bool m_bOpenState = false;                    // from the end of an opening to the end of the next closing
    float _fProcess = 0;                          // 0 closed to 1 open

    static void Register();

  private:
    engine::Routine Opening();
    engine::Routine Closing();
    void Place();
};
