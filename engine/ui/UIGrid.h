#pragma once
// Lays its children out in cells: rows (horizontal arrangement) or columns, a number per line, sorted
// by name, by position or by a custom rule; positions are relative to the chosen pivot of the grid.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEnumField.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UIGrid : public Component {
  public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    // Where the first cell sits relative to the grid's origin; top left puts it at (0, 0).
    UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
    // Cells per line; 0 = one line.
    int maxPerLine = 0;
    float cellWidth = 200;   // UI units
    float cellHeight = 200;  // UI units
    // Inactive children take no cell.
    bool hideInactive = true;
    // After a reposition, bring the content back inside its scroll view's panel.
    bool keepWithinPanel = false;
    // Lays the grid out at the next frame's end.
    bool repositionNow = false;

    std::function<void()> onReposition;
    // Custom sorting: true when a comes before b.
    std::function<bool(const Transform* a, const Transform* b)> onCustomSort;

    // Lays the children out now.
    void Reposition();
    // The children that take cells, in layout order.
    std::vector<Transform*> GetChildList() const;
    // Makes the transform a child (keeping its local pose) and lays the grid out.
    void AddChild(Transform* child);
    // Lays the grid out without the child; false when it is not a child. The caller re-parents it.
    bool RemoveChild(Transform* child);

    void Start() override;
    void LateUpdate() override;
    static void Register();

  private:
    void Layout(const std::vector<Transform*>& list);
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UIGrid::Arrangement, "Horizontal", "Vertical")
ENGINE_UI_ENUM_FIELD(engine::UIGrid::Sorting, "None", "Alphabetic", "Horizontal", "Vertical", "Custom")
