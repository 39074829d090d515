#pragma once
// A swinging single door: its local angles blend between closed and open, to the side away from
// whoever comes through.
#include "levels/world/BaseDoor.h"

class OpenCloseDoor : public BaseDoor {
  public:
    void OpenDoor(bool bPlayAudio) override;
    void CloseDoor(bool bPlayAudio) override;
    bool IsAlreadyOpenDoor() const override { return m_bAlreadyOpenDoor; }
    void SetOpenDoorData(const engine::Vector3& direction) override;
    void Update() override;

    engine::Vector3 _closeEuler;                    // degrees, local
    engine::Vector3 _openEuler{0, 90, 0};           // degrees, local
    engine::Vector3 _vtSingleOpenDirFlag{0, 0, 1};  // picks the swing side
    float _fProcess = 0;                            // 0 to 1
    bool m_bOpenDoor = false;
    bool m_bCloseDoor = false;
    bool m_bNeedOpen = true;  // closed or closing: may be opened
    bool m_bAlreadyOpenDoor = false;
    float _OpenSpeed = 1.2f;  // blend per second

    static void Register();
};
