/*
 * Moves the needle one frame at a time along one axis, sideways in the sweep or vertically in a
 * strike. HitChip just sets flags; MoveNeedle acts on them, carries the strike up and down and, at
 * the top, hands the x to the UnLockUI given in Init. x stands still during a strike, so the sweep
 * then goes on from the same place in the same direction.
 */
#include "levels/minigames/Needle.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "levels/minigames/UnLockUI.h"

void Needle::Init(UnLockUI* unlockUI) {
    m_bStopMove = false;
    _oUnlockUI = unlockUI;
}

void Needle::Start() {
    engine::Vector3 p = transform()->localPosition();
    nextPos = {_xMin, p.y, p.z};
    transform()->SetLocalPosition(nextPos);
    _bHorizonToMax = true;
    _bTrigger = false;
    // The return stroke ends at this height, so Start has to run before the first strike.
    _yMin = p.y;
}

void Needle::HitChip() {
    if (_bTrigger) return;
    float now = engine::Time::time();
    if (now - _fLastTriggerTime > _fTriggerInternal) {
        _bTrigger = true;
        _bVerticalToMax = true;
        _fLastTriggerTime = now;
    }
}

void Needle::MoveNeedle() {
    if (m_bStopMove) return;
    float dt = engine::Time::deltaTime();
    engine::Vector3 p = transform()->localPosition();
    if (_bTrigger) {
        if (_bVerticalToMax) {
            p.y += _verticalSpeed * dt;
            if (p.y >= _yMax) {
                // The overshoot is turned back down: with a top of 60, a step to 63 becomes 57.
                p.y = _yMax - (p.y - _yMax);
                _bVerticalToMax = false;
                if (UnLockUI* ui = _oUnlockUI.Get()) ui->UpHitChip(p.x);
            }
        } else {
            p.y -= _verticalSpeed * dt;
            if (p.y < _yMin) {
                p.y = _yMin;
                _bTrigger = false;
            }
        }
    } else if (_bHorizonToMax) {
        p.x += _horizonSpeed * dt;
        if (p.x >= _xMax) {
            p.x = _xMax - (p.x - _xMax);
            _bHorizonToMax = false;
        }
    } else {
        p.x -= _horizonSpeed * dt;
        if (p.x <= _xMin) {
            // Mirrored like the top of a strike: -203 becomes -197.
            p.x = _xMin + (_xMin - p.x);
            _bHorizonToMax = true;
        }
    }
    nextPos = p;
    transform()->SetLocalPosition(nextPos);
}

void Needle::Register() {
    engine::TypeBuilder<Needle>("Needle")
        .Attr("_horizonSpeed", &Needle::_horizonSpeed)
        .Attr("_verticalSpeed", &Needle::_verticalSpeed)
        .Attr("_xMin", &Needle::_xMin)
        .Attr("_xMax", &Needle::_xMax)
        .Attr("_yMax", &Needle::_yMax);
}
