#pragma once
// Test scene: a recycled list of 41 entries shown by four rows of two equipment cells.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UIGrid;
class UIScrollView;
}  // namespace engine

class TestMultiWrap : public engine::Component {
  public:
    static constexpr int ROW_COUNT = 4;
    static constexpr int MAX_INDEX = 40;

    engine::Handle<engine::UIGrid> _grid;
    engine::Handle<engine::UIScrollView> _scrollivew;

    void Awake() override;

    static void Register();
};
