#pragma once
// The trigger of a door inside a scene that anyone may open: NPCs open it by walking in, the player
// through the action button; it closes 2 s after the last body has left and never changes the scene.
#include "levels/world/ShiftSceneTrigger.h"

class DoorTrigger : public ShiftSceneTrigger {
  public:
    void TriggerDoorEnter(engine::GameObject* obj) override;
    void ExecuteOpenDoorSequence() override;
    void TriggerExit(engine::Collider* other) override;
    // Closes the door with sound, except in the archives, whose doors stay open.
    void ResetColliderDoorToClose();

    static void Register();

  private:
    engine::Routine OpenSequence();
};
