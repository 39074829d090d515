#pragma once
// The door model shared by the swinging single and double doors and the sliding cell door: a sound
// on opening, and the calls the triggers, consoles and the entry registry make.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class BaseDoor : public engine::Component {
  public:
    enum class EuDoorAudio : int { eu_door1 = 0, eu_door2 = 1, eu_door3 = 2 };

    // Plays the door sound when asked; the kinds move their leaves.
    virtual void OpenDoor(bool bPlayAudio);
    // Closing never sounds.
    virtual void CloseDoor(bool bPlayAudio);
    // True once the door stands open.
    virtual bool IsAlreadyOpenDoor() const = 0;
    // The swing side from the direction of whoever opens the door; most doors ignore it.
    virtual void SetOpenDoorData(const engine::Vector3& direction);

    EuDoorAudio m_euDoorAudio = EuDoorAudio::eu_door1;
    // The door swings to one fixed side: triggers do not tell it the side.
    bool m_bIsSingleDirOpen = false;

    static void Register();
};
