#pragma once
// Plays the gift icon's seven frames on its own sprite, with a pause after each cycle.
#include <memory>

#include "characters/display/SequenceFrame.h"
#include "engine/core/Component.h"

class SequenceFrameAnim : public engine::Component {
  public:
    static constexpr float FRAME_TIME = 0.08f;  // seconds per frame
    static constexpr float PAUSE_TIME = 2.0f;   // seconds after each cycle

    std::unique_ptr<SequenceFrame> m_oSequenceFrame;

    void Start() override;
    void Update() override;

    static void Register();
};
