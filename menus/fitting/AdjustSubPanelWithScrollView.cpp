/*
 * Takes the axis from the scroll view on the same object and leaves the rescaling to
 * AdjustSubPanel::EvenScale; other kinds of movement are logged and the panel keeps its scale.
 */
#include "menus/fitting/AdjustSubPanelWithScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "menus/fitting/AdjustSubPanel.h"

void AdjustSubPanelWithScrollView::Start() {
    auto* scroll = gameObject()->GetComponent<engine::UIScrollView>();
    using Movement = engine::UIScrollView::Movement;
    // A missing scroll view counts as unrestricted, so it ends in the error below instead of a
    // null access.
    const Movement movement = scroll ? scroll->movement : Movement::Unrestricted;
    if (movement != Movement::Horizontal && movement != Movement::Vertical) {
        engine::Log::Error("unsupported scroll movement of sub-panel " + gameObject()->name());
        return;
    }
    AdjustSubPanel::EvenScale(this, gameObject()->GetComponent<engine::UIPanel>(),
                              movement == Movement::Horizontal ? 0 : 1);
}

void AdjustSubPanelWithScrollView::Register() {
    engine::TypeBuilder<AdjustSubPanelWithScrollView>("AdjustSubPanelWithScrollView");
}
