#pragma once
// The authoring component of a group whose members stand on distinct points, shown as spheres.
#include "npc/group/BaseGroup.h"

class GroupB : public BaseGroup {
  public:
    void Awake() override;
    void OnEnable() override;
    // No path: the points stand alone.
    void DrawPath() override {}

    static void Register();

  protected:
    engine::GameObject* NewPointObject() override;
};
