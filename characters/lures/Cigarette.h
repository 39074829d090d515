#pragma once
// The poisoned cigarette: an NPC whose collider touches its trigger stands still for a while.
#include "engine/core/Component.h"

class Cigarette : public engine::Component {
  public:
    static constexpr float RECYCLE_DELAY = 10.0f;  // game seconds

    // Asks for its own removal, which no operation answers, so the cigarette stays.
    void OnEnable() override;
    // A character-layer object other than the player, carrying an NPC controller, is poisoned.
    void OnTriggerEnter(engine::Collider* other) override;

    static void Register();
};
