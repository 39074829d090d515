/*
 * Registers a component with one widget attribute and a routine that waits a single frame and
 * changes nothing on screen.
 */
#include "foundation/screens/ShiftScreenUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIWidget.h"

engine::Routine ShiftScreenUI::BlackBGFadeInFadeOut() {
    co_await engine::NextFrame();
}

void ShiftScreenUI::Register() {
    engine::TypeBuilder<ShiftScreenUI>("ShiftScreenUI")
        .Attr("_BlackBGWidget", &ShiftScreenUI::_BlackBGWidget)
        .Routine("BlackBGFadeInFadeOut", &ShiftScreenUI::BlackBGFadeInFadeOut);
}
