#include "levels/world/SliderDoor.h"

#include <algorithm>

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

// An NPC moves to its own layer while the player walks; it is a character to the door either way.
bool SliderDoor::IsCharacter(const engine::Collider* other) {
    const int layer = other->gameObject()->layer();
    return layer == Layer::CHARACTER || layer == Layer::NPC;
}

void SliderDoor::OnTriggerEnter(engine::Collider* other) {
    if (!IsCharacter(other)) return;
    if (std::find(m_listInZone.begin(), m_listInZone.end(), other) == m_listInZone.end())
        m_listInZone.emplace_back(other);
    entenTriggerTime = engine::Time::realtimeSinceStartup();
    m_bOpenState = false;
    StartCoroutine(Opening());
}

// The door closes only behind the last one out: closing on someone still in the doorway would shut
// him in front of the glass, and he would never walk into the zone again to reopen it.
void SliderDoor::OnTriggerExit(engine::Collider* other) {
    const auto it = std::find(m_listInZone.begin(), m_listInZone.end(), other);
    if (it == m_listInZone.end()) return;
    m_listInZone.erase(it);
    std::erase_if(m_listInZone,
                  [](const engine::Handle<engine::Collider>& c) { return !c.Get() || !c.Get()->inWorld(); });
    if (!m_listInZone.empty()) return;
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
