#pragma once
// The authoring component of a group whose members stand inside the area its points outline.
#include "npc/group/BaseGroup.h"

class GroupC : public BaseGroup {
  public:
    void Awake() override;
    void OnEnable() override;
    // The open path closed from the last point back to the first.
    void DrawPath() override;

    static void Register();
};
