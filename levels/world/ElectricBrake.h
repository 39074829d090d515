#pragma once
// A brake box: armed by its task, it offers the mini-game button while the player stands at it,
// opens its lid and tells the task a second later.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"

namespace engine {
class GameObject;
}

class ElectricBrake : public engine::Component {
  public:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Stores the task's callback and switches the box's zone on.
    void EnableBrakeCollider(ActionDelegate act);
    void DisableBrakeCollider();
    void OpenDoor();
    void CloseDoor();
    void PullDownBrake();
    void PullUpBrake();
    // Runs the task's callback, a second after the lid opened.
    void DoOpenBrakeOperate();

    int m_iID = 0;
    engine::Handle<engine::GameObject> _objBoxDoor;  // the lid, with its clip
    engine::Handle<engine::GameObject> _objBrake;    // the lever
    bool m_bOpenDoor = false;                        // the lid is closed and may be opened
    std::string OpenBrakeDoorName = "OpenElectricBrakeDoorAnim";
    bool m_bShowOperateBtn = false;
    ActionDelegate ActAfterOpenBrakeBox;

    static void Register();

  private:
    static void PlayClip(engine::GameObject* obj, const std::string& clip, float from, float speed,
                         bool fade);
};
