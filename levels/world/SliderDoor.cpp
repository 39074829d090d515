#include "levels/world/SliderDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/common/Layer.h"
#include "levels/GameMgr.h"
#include "levels/world/SlideTravel.h"

void SliderDoor::Start() {
    if (engine::Transform* left = _trsLeftDoor.Get()) {
        leftDoorInitPos = left->localPosition();
        leftDoorEndPos = SlideTravel::OpenPosition(*left, 2.0f);
    }
    if (engine::Transform* right = _trsRightDoor.Get()) {
        rightDoorInitPos = right->localPosition();
        rightDoorEndPos = SlideTravel::OpenPosition(*right, 2.0f);
    }
}

void SliderDoor::Place() {
    SlideTravel::Place(_trsLeftDoor.Get(), leftDoorInitPos, leftDoorEndPos, _fProcess);
    SlideTravel::Place(_trsRightDoor.Get(), rightDoorInitPos, rightDoorEndPos, _fProcess);
}

// No count of bodies is kept: the first to leave closes the door even with another inside.
void SliderDoor::OnTriggerEnter(engine::Collider* other) {
    if (other->gameObject()->layer() != Layer::CHARACTER) return;
    entenTriggerTime = engine::Time::realtimeSinceStartup();
    m_bOpenState = false;
    StartCoroutine(Opening());
}

void SliderDoor::OnTriggerExit(engine::Collider* other) {
    if (other->gameObject()->layer() != Layer::CHARACTER) return;
    m_bOpenState = true;
    StartCoroutine(Closing());
}

engine::Routine SliderDoor::Opening() {
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->PlayAudio(EuAudioType::eu_door3);
    while (!m_bOpenState) {
        if (SlideTravel::Advance(_fProcess, true)) m_bOpenState = true;
        Place();
        co_await engine::NextFrame();
    }
}

engine::Routine SliderDoor::Closing() {
    if (engine::Time::realtimeSinceStartup() - entenTriggerTime > 1)
        if (GameMgr* mgr = GameMgr::GetInstance()) mgr->PlayAudio(EuAudioType::eu_door3);
    while (m_bOpenState) {
        if (SlideTravel::Advance(_fProcess, false)) m_bOpenState = false;
        Place();
        co_await engine::NextFrame();
    }
}

void SliderDoor::Register() {
    engine::TypeBuilder<SliderDoor>("SliderDoor")
        .Attr("_trsLeftDoor", &SliderDoor::_trsLeftDoor)
        .Attr("_trsRightDoor", &SliderDoor::_trsRightDoor);
}
