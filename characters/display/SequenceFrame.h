#pragma once
// A sprite flip-book: shows a list of sprite names one after another, pausing after each cycle.
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class UISprite;
}

class SequenceFrame {
  public:
    // updateTime: seconds per frame; suspendTime: seconds of pause after each cycle.
    SequenceFrame(engine::UISprite* sprite, std::vector<std::string> arrSpriteName, float updateTime,
                  float suspendTime);

    // One step of delta seconds. The first frame is held for the pause plus one frame time; the
    // excess of a frame time is dropped.
    void Update(float delta);

    float m_fUpdateTime = 0;
    float m_fSuspendTime = 0;
    std::vector<std::string> m_arrSpriteName;

  private:
    engine::Handle<engine::UISprite> _oSprite;
    float _fCurUpdateTime = 0;
    int _iCurUpdateIndex = 0;
    float _fSuspendRemainTime = 0;
};
