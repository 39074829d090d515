#pragma once
// The authoring component of a patrol group: its members walk the open path of its points.
#include "npc/group/BaseGroup.h"

class GroupA : public BaseGroup {
  public:
    void Awake() override;
    void OnEnable() override;

    static void Register();
};
