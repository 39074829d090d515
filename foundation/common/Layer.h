#pragma once
// Render and physics layers shared by rendering, physics and rays.

class Layer {
  public:
    Layer() = default;

    static constexpr int NO_TRANSPARENT_COLLIDER = 8;  // solid colliders that block sight
    static constexpr int CHARACTER = 10;               // characters and their weapon models
    static constexpr int UI = 13;
    static constexpr int HP = 14;  // floating health and damage labels
    static constexpr int TRANSPARENT_FENCE = 17;
    static constexpr int SPORTSFACILITY_TRANSPANRENTFENCE = 18;
    static constexpr int NPC = 19;  // NPCs while the player moves
    static constexpr int DIALOG = 21;
};
