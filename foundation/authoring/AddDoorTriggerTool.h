#pragma once
// Makes a door model a working swinging door: a door on the hinge object and an invisible
// "doorTrigger" cube beside it that anyone may open it through.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class AddDoorTriggerTool : public engine::Component {
  public:
    engine::Handle<engine::Transform> m_trsDoorAxis;  // becomes the door
    bool m_bIsParentAsAxis = true;                    // the tool's parent is the hinge

    void Awake() override;

    static void Register();
};
