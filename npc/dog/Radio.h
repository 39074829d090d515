#pragma once
// The radio lure object. It asks for its own removal after 10 s, which no operation answers, so it
// stays.
#include "engine/core/Component.h"

class Radio : public engine::Component {
  public:
    static constexpr float RECYCLE_DELAY = 10.0f;  // game seconds

    void OnEnable() override;

    static void Register();
};
