#pragma once
// The scene component that starts the crash and statistics bridge: kept across scenes, it starts the
// scene reports and asks for the crash handler 1 s and again 3 s after it was made.
#include "engine/core/Component.h"

class UseOfCrashListner : public engine::Component {
  public:
    void Awake() override;
    void SetHandler();

    static void Register();
};
