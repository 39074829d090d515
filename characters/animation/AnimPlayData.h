#pragma once
// The game's one table of animation rules, compiled in: for every key its clip, speed, cross-fade,
// category and wrap mode. Each character model builds its own copy, so a speed changed on one
// model reaches no other.
#include <map>

#include "characters/animation/AnimControl.h"
#include "characters/animation/EuCharacterAnim.h"

class AnimPlayData {
  public:
    AnimPlayData();

    const std::map<EuCharacterAnim, AnimControl::AnimData>& dictAnimData() const { return m_dictAnim; }
    std::map<EuCharacterAnim, AnimControl::AnimData>& dictAnimData() { return m_dictAnim; }

  private:
    void Init();

    std::map<EuCharacterAnim, AnimControl::AnimData> m_dictAnim;
};
