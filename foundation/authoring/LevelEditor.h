#pragma once
// Writes the display file of one level step from the markers under it: the born points under
// BornPointRoot, then the group objects ("GroupA…", "GroupB…", "GroupC…") and the step markers
// ("Step_…") among its children, in the level-file form the levels read.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class LevelEditor : public engine::Component {
  public:
    static constexpr const char* DISPLAY_FOLDER = "./Assets/Resources/Data/QDX_LevelData/";

    std::string DataPrefix_StepData;  // not read
    engine::Handle<engine::Transform> BornPointRoot;
    int ChapterID = 1;
    int LevelID = 1;
    int taskStepID = 1;

    // Exports once, when the authoring scene first runs.
    void Start() override;
    // The editing aids: the object's name.
    void Update() override;
    // The display file's text.
    std::string BuildText();
    // "./Assets/Resources/Data/QDX_LevelData/Level_display_" + chapter + "_" + level + "_" + step + ".txt".
    std::string FileName() const;

    // A thick path line of seven parallel lines 0.1 apart, drawn for this frame.
    static void DrawLine(const engine::Vector3& a, const engine::Vector3& b,
                         const engine::Color& color = engine::Color::white());

    static void Register();
};
