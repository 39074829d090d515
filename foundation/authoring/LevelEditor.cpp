/*
 * Turns a tree of scene markers into the text of one level step and stores it when the scene
 * starts. BuildText walks the born points, then the direct children, choosing groups and steps by
 * the prefix of their names and asking each one's component for its own text. The three ids give
 * both the file's name and the object's name.
 */
#include "foundation/authoring/LevelEditor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/DebugDraw.h"
#include "foundation/authoring/StepData.h"
#include "foundation/authoring/WriteFile.h"
#include "levels/level/BaseLevel.h"
#include "npc/group/BaseGroup.h"

void LevelEditor::Start() {
    WriteFile::StoreData(FileName(), BuildText());
}

void LevelEditor::Update() {
    gameObject()->SetName("LevelEdited_" + std::to_string(ChapterID) + "_" + std::to_string(LevelID) + "_" +
                          std::to_string(taskStepID));
}

std::string LevelEditor::FileName() const {
    return std::string(DISPLAY_FOLDER) + "Level_display_" + std::to_string(ChapterID) + "_" +
           std::to_string(LevelID) + "_" + std::to_string(taskStepID) + ".txt";
}

// The text is the born points, a ']', the group records and last the step records, each record
// closed by its own ']'. Children keep their order within a section.
std::string LevelEditor::BuildText() {
    std::string text;
    if (engine::Transform* born = BornPointRoot.Get())
        for (int i = 0; i < born->childCount(); ++i) {
            engine::Transform* point = born->GetChild(i);
            std::string entry = BaseGroup::SerializeVector3(point->position()) +
                                BaseGroup::SerializeVector3(point->eulerAngles());
            // Drops the comma that ends the last angle, so that '|' directly follows the number.
            entry.pop_back();
            text += entry + "|";
        }
    // Written even without born points, so the first section is present, if empty, in each file.
    text += "]";
    // Steps are collected apart and appended at the end, so they follow the groups however the
    // children are mixed.
    std::string steps;
    int counters[3] = {0, 0, 0};  // A, B, C
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        const std::string& name = child->name();
        // The length test comes first because name[5] is read afterwards.
        if (name.size() >= 6 && name.compare(0, 5, "Group") == 0 && name[5] >= 'A' && name[5] <= 'C') {
            BaseGroup* group = child->GetComponent<BaseGroup>();
            // A group object without its component is skipped before its counter moves, so it uses
            // up no index.
            if (!group) continue;
            const int kind = name[5] - 'A';
            // Each letter has its own count: children GroupA, GroupB, GroupA get the indexes 0, 0,
            // 1.
            text += group->Serialize(std::string(1, name[5]), counters[kind]++) + "]";
        } else if (name.rfind("Step_", 0) == 0) {
            if (StepData* step = child->GetComponent<StepData>())
                steps += std::string(BaseLevel::STEP_DATA_PREFIX) + step->Serialize() + "]";
        }
    }
    return text + steps;
}

void LevelEditor::DrawLine(const engine::Vector3& a, const engine::Vector3& b, const engine::Color& color) {
    // Height is left out, so the offset lies flat. For a line along x, d is (1, 0, 0) and p is (0,
    // 0, 0.1), which spreads the copies from -0.3 to 0.3 in z.
    engine::Vector3 d(b.x - a.x, 0, b.z - a.z);
    d = d.normalized();
    const engine::Vector3 p = engine::Vector3(-d.z, 0, d.x) * 0.1f;
    // An authoring aid: drawn over the floor it lies on.
    for (int k = -3; k <= 3; ++k)
        engine::DebugDraw::Line(a + p * static_cast<float>(k), b + p * static_cast<float>(k), color, 0,
                                false);
}

void LevelEditor::Register() {
    engine::TypeBuilder<LevelEditor>("LevelEditor")
        .Attr("DataPrefix_StepData", &LevelEditor::DataPrefix_StepData)
        .Attr("BornPointRoot", &LevelEditor::BornPointRoot)
        .Attr("ChapterID", &LevelEditor::ChapterID)
        .Attr("LevelID", &LevelEditor::LevelID)
        .Attr("taskStepID", &LevelEditor::taskStepID);
}
