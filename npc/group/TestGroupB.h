#pragma once
// Authoring preview: puts each member of a standing group on a distinct random point.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class GroupB;

class TestGroupB : public engine::Component {
  public:
    void Start() override;
    // Member j takes point k in [0, n - j) and k swaps with point n - 1 - j, reordering the
    // group's marker list; members beyond the points stay where they are (logged).
    void RandomPosInPoints();

    static void Register();

  private:
    engine::Handle<GroupB> m_oGroup;
};
