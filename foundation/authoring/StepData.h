#pragma once
// A step marker of an authoring scene: one step task (small-step id) or scene item (id above
// 100), its kind and content, placed where the marker stands.
#include <string>

#include "engine/core/Component.h"

class StepData : public engine::Component {
  public:
    int StepId = 0;
    int m_stepAct = 0;        // an EuStepTaskType value, or the scene item's kind
    std::string stepContent;  // holds no ','

    // StepId, m_stepAct, stepContent, then the world position and Euler angles, each followed by ','.
    std::string Serialize();
    // The editing aids: the object's name, "Step_" + StepId.
    void Update() override;

    static void Register();
};
