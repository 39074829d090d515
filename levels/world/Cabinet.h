#pragma once
// A cabinet the player searches after a mini-game: he walks up, opens both doors, looks in while the
// task that ordered the search is told, and closes them again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"

class PlayerMgr;
namespace engine {
class GameObject;
}

class Cabinet : public engine::Component {
  public:
    void Start() override;
    // Starts the search; ignored while one runs. The task sets AfterOpenCabinetHandler first.
    void OpenCabinetPickUpItem();
    // The cabinet offers no hiding.
    void DoEnterCabinet() {}
    void DoLeaveCabinet() {}

    std::string leftDoorAnimName = "CabinetLeftDoorOpenAnim";
    std::string rightDoorAnimName = "CabinetRightDoorOpenAnim";
    engine::Handle<engine::GameObject> _leftDoor;  // either leaf may be missing
    engine::Handle<engine::GameObject> _rightDoor;
    float m_fDoorAnimSpeed = 1.2f;
    engine::Handle<PlayerMgr> m_oPlayer;
    bool m_bEnterCabinet = false;
    bool m_bShowBtn = false;
    bool m_bOpenCabinet = false;
    ActionDelegate AfterOpenCabinetHandler;

    static void Register();

  private:
    engine::Routine Search();
    // Plays both leaves' clips from one end: 0 opens, 1 closes (backwards).
    void PlayDoors(float fromNormalizedTime, float speed);
};
