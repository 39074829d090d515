/*
 * Supplies what the door kinds have in common: the opening sound and empty defaults for closing
 * and for the swing side. A derived door calls OpenDoor here for the sound and moves its leaf
 * itself.
 */
#include "levels/world/BaseDoor.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/common/EuAudioType.h"
#include "levels/GameMgr.h"

void BaseDoor::OpenDoor(bool bPlayAudio) {
    if (!bPlayAudio) return;
    // A value other than eu_door1 or eu_door2 falls through to the third sound.
    EuAudioType sound = m_euDoorAudio == EuDoorAudio::eu_door1   ? EuAudioType::eu_door1
                        : m_euDoorAudio == EuDoorAudio::eu_door2 ? EuAudioType::eu_door2
                                                                 : EuAudioType::eu_door3;
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->PlayAudio(sound);
}

void BaseDoor::CloseDoor(bool /*bPlayAudio*/) {}

void BaseDoor::SetOpenDoorData(const engine::Vector3& /*direction*/) {}

void BaseDoor::Register() {
    engine::TypeBuilder<BaseDoor>("BaseDoor")
        .Attr("m_euDoorAudio", &BaseDoor::m_euDoorAudio)
        .Attr("m_bIsSingleDirOpen", &BaseDoor::m_bIsSingleDirOpen);
}
