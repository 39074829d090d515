#pragma once
// Authoring preview: walks a patrol group's members along its path and back, as the level would.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class GroupA;

class TestGroupA : public engine::Component {
  public:
    static constexpr float ARRIVE_DISTANCE = 1.5f;  // metres

    float speed = 2;  // metres per second
    int m_iCurIndex = 0;
    bool bToForward = true;

    void Start() override;
    // After the group's own frame step, which puts its members' holder back at the group's origin:
    // the walk goes on from where the preview left it.
    void LateUpdate() override;

    static void Register();

  private:
    engine::Handle<GroupA> m_oGroup;
    engine::Vector3 m_vtWalkPos;  // world
    engine::Quaternion m_qWalkRot;
};
