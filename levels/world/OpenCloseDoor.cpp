/*
 * Swings one leaf by blending its local angles over several frames. OpenDoor and CloseDoor start a
 * swing, and Update carries it on and sets m_bAlreadyOpenDoor when it ends. m_bNeedOpen flips at
 * the start of a swing, so a repeated call in the same direction does nothing.
 */
#include "levels/world/OpenCloseDoor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void OpenCloseDoor::OpenDoor(bool bPlayAudio) {
    if (!m_bNeedOpen) return;
    BaseDoor::OpenDoor(bPlayAudio);
    _fProcess = 0;
    m_bOpenDoor = true;
    m_bNeedOpen = false;
}

void OpenCloseDoor::CloseDoor(bool bPlayAudio) {
    if (m_bNeedOpen) return;
    BaseDoor::CloseDoor(bPlayAudio);
    _fProcess = 0;
    m_bCloseDoor = true;
    m_bNeedOpen = true;
}

void OpenCloseDoor::SetOpenDoorData(const engine::Vector3& direction) {
    // With the default flag (0, 0, 1), a direction of (0, 0, -1) gives -1 and opens to -90; a
    // direction square to the flag gives 0 and opens to 90.
    _openEuler = engine::Vector3::Dot(direction, _vtSingleOpenDirFlag) < 0 ? engine::Vector3(0, -90, 0)
                                                                           : engine::Vector3(0, 90, 0);
}

void OpenCloseDoor::Update() {
    float dt = engine::Time::deltaTime();
    if (m_bOpenDoor) {
        _fProcess += _OpenSpeed * dt;
        // At 1.2 per second a swing takes about 0.83 seconds; the clamp ends it exactly on the
        // open angles.
        if (_fProcess >= 1) {
            _fProcess = 1;
            m_bOpenDoor = false;
            m_bAlreadyOpenDoor = true;
        }
        transform()->SetLocalEulerAngles(_closeEuler * (1 - _fProcess) + _openEuler * _fProcess);
    }
    if (m_bCloseDoor) {
        _fProcess += _OpenSpeed * dt;
        if (_fProcess >= 1) {
            _fProcess = 1;
            m_bCloseDoor = false;
            m_bAlreadyOpenDoor = false;
        }
        transform()->SetLocalEulerAngles(_openEuler * (1 - _fProcess) + _closeEuler * _fProcess);
    }
}

void OpenCloseDoor::Register() {
    engine::TypeBuilder<OpenCloseDoor>("OpenCloseDoor")
        .Base<BaseDoor>()
        .Attr("_closeEuler", &OpenCloseDoor::_closeEuler)
        .Attr("_openEuler", &OpenCloseDoor::_openEuler)
        .Attr("_vtSingleOpenDirFlag", &OpenCloseDoor::_vtSingleOpenDirFlag)
        .Attr("_OpenSpeed", &OpenCloseDoor::_OpenSpeed);
}
