/*
 * Writes one step marker as a comma-separated record and keeps its object named after its id, with
 * the prefix by which LevelEditor::BuildText finds it.
 */
#include "foundation/authoring/StepData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "npc/group/BaseGroup.h"

std::string StepData::Serialize() {
    // Id 3, kind 2 and content "x" begin the record as "3,2,x,". A comma in the content would
    // shift the fields after it.
    return std::to_string(StepId) + "," + std::to_string(m_stepAct) + "," + stepContent + "," +
           BaseGroup::SerializeVector3(transform()->position()) +
           BaseGroup::SerializeVector3(transform()->eulerAngles());
}

void StepData::Update() {
    gameObject()->SetName("Step_" + std::to_string(StepId));
}

void StepData::Register() {
    engine::TypeBuilder<StepData>("StepData")
        .Attr("StepId", &StepData::StepId)
        .Attr("m_stepAct", &StepData::m_stepAct)
        .Attr("stepContent", &StepData::stepContent);
}
