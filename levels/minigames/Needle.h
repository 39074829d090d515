#pragma once
// The needle of the needle lock: sweeps left and right under the pins and, on a tap, strikes straight up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class UnLockUI;

class Needle : public engine::Component {
  public:
    float _horizonSpeed = 200;   // sweep, UI units a second
    float _verticalSpeed = 300;  // strike, UI units a second
    float _xMin = -200;
    float _xMax = 200;
    bool _bHorizonToMax = true;
    float _yMax = 60;  // top of a strike
    float _yMin = 0;   // resting height, taken when the needle first runs
    bool _bVerticalToMax = false;
    engine::Vector3 nextPos;
    bool _bTrigger = false;          // a strike is under way
    float _fTriggerInternal = 0.5f;  // least game seconds between two accepted strikes
    float _fLastTriggerTime = -1000;
    engine::Handle<UnLockUI> _oUnlockUI;
    bool m_bStopMove = false;

    void Init(UnLockUI* unlockUI);
    // Starts a strike unless one is under way or the last one began too recently.
    void HitChip();
    void StopMove() { m_bStopMove = true; }
    // One step of the sweep or the strike; the screen calls it every frame.
    void MoveNeedle();
    float NeedleNextPos() const { return nextPos.x; }

    void Start() override;
    static void Register();
};
