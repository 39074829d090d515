#pragma once
// A console that opens its linked swinging door once, when the player operates it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class OpenCloseDoor;

class Console : public engine::Component {
  public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void InitDoor(OpenCloseDoor* door);
    // Ends the console action: the door opens and the player moves again.
    void OpenDoorByConsole();

    engine::Handle<OpenCloseDoor> _oOpenCloseDoor;
    bool m_bOpenFlag = false;  // used: never offered again in this scene
    bool m_bAdjustPlayerEuler = false;

    static void Register();
};
