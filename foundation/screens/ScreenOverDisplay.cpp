/*
 * Raises a screen's panel when its depth would put it level with or under another visible screen,
 * and logs the file it came from. Both public functions end in KeepOver and differ in how the log
 * names the lower screen. Nothing happens when either object has no UIPanel of its own.
 */
#include "foundation/screens/ScreenOverDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIPanel.h"
#include "foundation/common/Saturating.h"

namespace {

void KeepOver(engine::GameObject* screen, const engine::GameObject* under, const std::string& file,
              const std::string& underName) {
    if (!screen || !under || screen == under || under->destroyed() || !under->activeInHierarchy()) return;
    engine::UIPanel* panel = screen->GetComponent<engine::UIPanel>();
    const engine::UIPanel* below = under->GetComponent<engine::UIPanel>();
    // A depth of 5 over 3 is left alone; 5 over 5 and 2 over 5 both become 6.
    if (!panel || !below || panel->depth() > below->depth()) return;
    // At the other screen's own depth the screen made later still draws and takes taps first.
    const int raised = AddSaturating(below->depth(), 1);
    engine::Log::Error(file + ": depth " + std::to_string(panel->depth()) + " lies under " + underName + " " +
                       std::to_string(below->depth()) + ", where no tap reaches the screen; raised to " +
                       std::to_string(raised) + " (" + screen->name() + ".UIPanel.depth)");
    panel->SetDepth(raised);
}

}  // namespace

void KeepOverDisplay(engine::GameObject* screen, const engine::GameObject* display, const std::string& file) {
    KeepOver(screen, display, file, "the display's");
}

void KeepOverScreen(engine::GameObject* screen, const engine::GameObject* under, const std::string& file) {
    if (!under) return;
    std::string name = under->name();
    // An object named ShopPanel(Clone) is logged as ShopPanel; the name is cut from the marker on.
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    KeepOver(screen, under, file, name + "'s");
}
