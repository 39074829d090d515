#pragma once
// A surveillance camera: its view fan sweeps the floor and raises the alarm once when the player
// stands inside it, on the same floor.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class DrawSector;
namespace engine {
class GameObject;
}

class MonitorMoveAnim : public engine::Component {
  public:
    void Update() override;

    // The camera's set-up from its level record: view distance radius - 0.31 + 0.45, half the angle,
    // the sweep speed and the fan's height above the camera's object.
    void SetSectorData(int id, float radius, float angle, float rotateAnimSpeed, float height);
    // The sweep plays or freezes; the check goes on either way.
    void BeginCheck();
    void StopCheck();
    // Poses the sweep at its end and holds it there until BeginCheck.
    void HoldSweepAtEnd();
    bool IsCapturePlayer() const { return m_bCapturePlayer; }

    engine::Handle<DrawSector> m_oSector;
    engine::Handle<engine::GameObject> _objSectorParent;  // carries the sweep clip
    float fieldView = 4;                                  // metres
    float halfAngle = 0;                                  // degrees
    float animSpeed = 0.05f;
    engine::Vector3 myPos;
    bool m_bCapturePlayer = false;
    std::string strAnimName = "MinitorMoveAnimation";
    int m_iId = 0;

    static void Register();
};
