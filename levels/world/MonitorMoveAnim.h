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
    // The fan's +x axis, flat, `seconds` from now if the sweep plays on as it does (held where it
    // stands while stopped).
    engine::Vector3 FanAxisAfter(float seconds) const;

    // The fans that can still catch the player, for the `fans` probe: apex, reach, half angle and
    // the axis's heading every kFanLookStep seconds over the next kFanLookAhead.
    static constexpr float kFanLookStep = 0.2f;
    static constexpr float kFanLookAhead = 13;
    static std::string FansText();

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

    MonitorMoveAnim();
    ~MonitorMoveAnim() override;
};
