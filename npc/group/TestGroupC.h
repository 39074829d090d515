#pragma once
// Authoring preview: scatters an area group's members over the area its points outline, no two
// closer than 0.6 m.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class GroupC;

class TestGroupC : public engine::Component {
  public:
    static constexpr float MIN_DISTANCE = 0.6f;  // metres between two members
    static constexpr int MAX_DRAWS = 100;        // per member, so a crowded area cannot hang

    void Start() override;
    // A spot spread evenly over the triangle of three distinct random points (reordering them);
    // the first point when there are fewer than three.
    static engine::Vector3 RandomPosFromPoints(std::vector<engine::Vector3>& points);

    static void Register();

  private:
    engine::Handle<GroupC> m_oGroup;
};
