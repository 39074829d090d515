#include "foundation/screens/ScreenOverDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIPanel.h"
#include "foundation/common/Saturating.h"

void KeepOverDisplay(engine::GameObject* screen, const engine::GameObject* display, const std::string& file) {
    if (!screen || !display || display->destroyed() || !display->activeInHierarchy()) return;
    engine::UIPanel* panel = screen->GetComponent<engine::UIPanel>();
    const engine::UIPanel* under = display->GetComponent<engine::UIPanel>();
    if (!panel || !under || panel->depth() > under->depth()) return;
    // At the display's own depth the screen made later still draws and takes taps first.
    const int raised = AddSaturating(under->depth(), 1);
    engine::Log::Error(file + ": depth " + std::to_string(panel->depth()) + " lies under the display's " +
                       std::to_string(under->depth()) + ", where no tap reaches the screen; raised to " +
                       std::to_string(raised) + " (" + screen->name() + ".UIPanel.depth)");
    panel->SetDepth(raised);
}
