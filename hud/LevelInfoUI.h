#pragma once
// The level-information popup: the level's dollar and experience labels and a start button that closes
// it, resumes the paused level and shows the display's current tutorial step.
#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class LevelInfoUI : public UILogic {
  public:
    // A tutorial step of the popup is on show; nothing sets it yet.
    bool m_bShowGuide = false;

    void Awake() override;
    void Start() override;
    void OnBtnClick(BaseButton* obj) override;

    static void Register();

  private:
    engine::Handle<engine::UILabel> _labDollar;
    engine::Handle<engine::UILabel> _labExp;
    engine::Handle<engine::GameObject> m_objStart;
};
