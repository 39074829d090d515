#pragma once
// Closes a lost story level: counts the failure, shows the failed-screen tutorial step once per
// install and offers the ways back: restart, a survival run, or the menu scene on a chosen screen.
// The template decides which of the buttons there are.
#include "engine/core/Handle.h"
#include "foundation/flow/EuScene.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class GameObject;
}  // namespace engine

class FailedUI : public UILogic {
  public:
    engine::Handle<engine::GameObject> m_objUpgradeBtn;
    bool m_bShowGuide = false;

    void Awake() override;
    void Start() override;
    void OnBtnClick(BaseButton* obj) override;
    // Enters the chosen scene; nothing while no choice was made.
    void DelayEnterUIScene();

    static void Register();

  private:
    void EndGuide();
    // One leaving choice per screen: the first disables every other, so no two scene changes are
    // scheduled and no level is entered twice.
    bool TakeLeavingChoice();

    EuScene _euTargetScene = EuScene::eu_default;
    bool m_bLeaving = false;
};
