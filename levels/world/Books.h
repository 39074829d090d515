#pragma once
// A dropped magazine: it spins on the floor and lures the NPCs that walk into it.
#include "engine/core/Component.h"

class Books : public engine::Component {
  public:
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    static constexpr float SPIN_SPEED = 50;     // degrees per second of game time
    static constexpr float LURE_INTERVAL = 20;  // game seconds between two lures of one NPC

    static void Register();
};
