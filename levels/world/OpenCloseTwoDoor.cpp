/*
 * Swings two leaves together from one progress value. OpenDoor and CloseDoor reset it and start a
 * swing, Update advances it, and Pose turns it into angles for both leaves. m_bAlreadyOpenDoor
 * changes at the end of a swing, while m_bNeedOpen changes at its start.
 */
#include "levels/world/OpenCloseTwoDoor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void OpenCloseTwoDoor::OpenDoor(bool bPlayAudio) {
    if (!m_bNeedOpen) return;
    BaseDoor::OpenDoor(bPlayAudio);
    m_fProcess = 0;
    m_bOpenDoor = true;
    m_bNeedOpen = false;
}

void OpenCloseTwoDoor::CloseDoor(bool bPlayAudio) {
    // Also true for a door never opened, so closing it does not reach the base class.
    if (m_bNeedOpen) return;
    BaseDoor::CloseDoor(bPlayAudio);
    m_fProcess = 0;
    m_bCloseDoor = true;
    m_bNeedOpen = true;
}

// toOpen: 0 closed, 1 open.
void OpenCloseTwoDoor::Pose(float toOpen) {
    // Each leaf is looked up on its own, so a door with one handle unset still moves the other.
    if (engine::Transform* left = _trsLeftDoor.Get())
        left->SetLocalEulerAngles(_vtLeftDoorCloseEuler * (1 - toOpen) + _vtLeftDoorOpenEuler * toOpen);
    if (engine::Transform* right = _trsRightDoor.Get())
        right->SetLocalEulerAngles(_vtRightDoorCloseEuler * (1 - toOpen) + _vtRightDoorOpenEuler * toOpen);
}

void OpenCloseTwoDoor::Update() {
    float dt = engine::Time::deltaTime();
    if (m_bOpenDoor) {
        m_fProcess += m_fSpeed * dt;
        if (m_fProcess >= 1) {
            m_fProcess = 1;
            m_bOpenDoor = false;
            m_bAlreadyOpenDoor = true;
        }
        Pose(m_fProcess);
    }
    if (m_bCloseDoor) {
        m_fProcess += m_fSpeed * dt;
        if (m_fProcess >= 1) {
            m_fProcess = 1;
            m_bCloseDoor = false;
            m_bAlreadyOpenDoor = false;
        }
        // Progress counts up while closing too, so it is turned round: a quarter of the way
        // through, the leaves are posed 0.75 open.
        Pose(1 - m_fProcess);
    }
}

void OpenCloseTwoDoor::Register() {
    engine::TypeBuilder<OpenCloseTwoDoor>("OpenCloseTwoDoor")
        .Base<BaseDoor>()
        .Attr("_trsLeftDoor", &OpenCloseTwoDoor::_trsLeftDoor)
        .Attr("_trsRightDoor", &OpenCloseTwoDoor::_trsRightDoor)
        .Attr("_vtLeftDoorOpenEuler", &OpenCloseTwoDoor::_vtLeftDoorOpenEuler)
        .Attr("_vtLeftDoorCloseEuler", &OpenCloseTwoDoor::_vtLeftDoorCloseEuler)
        .Attr("_vtRightDoorOpenEuler", &OpenCloseTwoDoor::_vtRightDoorOpenEuler)
        .Attr("_vtRightDoorCloseEuler", &OpenCloseTwoDoor::_vtRightDoorCloseEuler)
        .Attr("m_fSpeed", &OpenCloseTwoDoor::m_fSpeed);
}
