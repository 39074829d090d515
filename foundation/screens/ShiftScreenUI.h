#pragma once
// A black fade overlay that nothing opens.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class UIWidget;
}

class ShiftScreenUI : public engine::Component {
  public:
    engine::Handle<engine::UIWidget> _BlackBGWidget;
    bool m_bToBlack = false;

    void ActiveBlackBG() { m_bToBlack = true; }
    // Waits one frame and ends.
    engine::Routine BlackBGFadeInFadeOut();

    static void Register();
};
