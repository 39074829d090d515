#pragma once
// The lineup scene's director: every character model under it takes its stand pose, and one of
// them freezes in mid-punch, so the figures can be looked at side by side. Any other clip can be
// held too ("Prisoner_1 die_front 0.8": the model, the clip, the normalized time).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace cellblock {

class CharacterLineup : public engine::Component {
  public:
    static void Register();
    void Start() override;

    std::string puncher;     // child name of the model that punches
    float punchTime = 0.4f;  // normalized time the punch is held at
    std::vector<std::string> poses;
};

}  // namespace cellblock
