#include "levels/minigames/DragDropPuzzleTexture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "levels/minigames/PuzzleGame.h"

using Factor = PuzzleGame::EuRotateFactor;

void DragDropPuzzleTexture::Init(engine::Vector3 oriPos, int depth, int euRotateFactor,
                                 PuzzleGame* oPuzzleGame) {
    _vtTargetPos = oriPos;
    _iEndDepth = depth;
    _euRotateFactor = euRotateFactor;
    _oPuzzleGame = oPuzzleGame;
    _bFirstRotate = true;
    _sprite = GetComponent<engine::UISprite>();
    if (!GetComponent<engine::UIEventListener>()) {
        engine::UIEventListener* listener = engine::UIEventListener::Get(gameObject());
        engine::Handle<DragDropPuzzleTexture> self(this);
        listener->onPress = [self](engine::GameObject* obj, bool state) {
            if (DragDropPuzzleTexture* piece = self.Get()) piece->myPress(obj, state);
        };
        listener->onClick = [self](engine::GameObject* obj) {
            if (DragDropPuzzleTexture* piece = self.Get()) piece->myClick(obj);
        };
    }
}

bool DragDropPuzzleTexture::IsEqualEuler(engine::Vector3 srcEuler, engine::Vector3 targetEuler) {
    float d = std::fmod(std::fabs(srcEuler.z - targetEuler.z), 360.0f);
    return d < 0.001f || 360 - d < 0.001f;
}

float DragDropPuzzleTexture::Angle() const {
    float a = std::fmod(transform()->localEulerAngles().z, 360.0f);
    if (a < 0) a += 360;
    // The angle comes back through a rotation; whole thousandths of a degree are what was set.
    a = std::round(a * 1000) / 1000;
    return a >= 360 ? a - 360 : a;
}

void DragDropPuzzleTexture::myPress(engine::GameObject* /*obj*/, bool state) {
    if (!state || m_bState) return;
    ++PuzzleGame::TOP_DEPTH;
    if (engine::UISprite* sprite = _sprite.Get()) sprite->SetDepth(PuzzleGame::TOP_DEPTH);
}

void DragDropPuzzleTexture::myClick(engine::GameObject* /*obj*/) {
    if (m_bState || _isRotating) return;
    float a = Angle();
    if (_euRotateFactor == static_cast<int>(Factor::eu_once_rotate)) {
        StartCoroutine(Turn(a, 0, std::fmin(a / 90 * QUARTER_TIME, 0.5f)));
    } else if (_euRotateFactor == static_cast<int>(Factor::eu_multiple_rotate)) {
        if (_bFirstRotate) {
            _bFirstRotate = false;
            float quarters = std::floor(a / 90);
            StartCoroutine(Turn(a, quarters * 90, (a / 90 - quarters) * QUARTER_TIME));
        } else {
            StartCoroutine(Turn(a, a - 90, QUARTER_TIME));
        }
    }
}

engine::Routine DragDropPuzzleTexture::Turn(float from, float to, float duration) {
    _isRotating = true;
    float progress = 0;
    while (duration > 0) {
        progress += engine::Time::deltaTime() / duration;
        if (progress > 1) break;
        transform()->SetLocalEulerAngles({0, 0, from * (1 - progress) + to * progress});
        co_await engine::NextFrame();
    }
    if (to < -360) to += 360;
    if (to > 360) to -= 360;
    transform()->SetLocalEulerAngles({0, 0, to});
    _isRotating = false;
}

void DragDropPuzzleTexture::OnDragDropStart() {
    if (m_bState) return;
    UIDragDropItem::OnDragDropStart();
    _posBeforeDrag = transform()->localPosition();
}

void DragDropPuzzleTexture::OnDragDropMove(const engine::Vector3& worldDelta) {
    if (m_bState) return;
    UIDragDropItem::OnDragDropMove(worldDelta);
}

void DragDropPuzzleTexture::OnDragDropRelease(engine::GameObject* surface) {
    if (m_bState) return;
    UIDragDropItem::OnDragDropRelease(surface);
    engine::Vector3 p = transform()->localPosition();
    if ((p - _vtTargetPos).magnitude() < SNAP_DISTANCE && IsEqualEuler(transform()->localEulerAngles(), {})) {
        transform()->SetLocalPosition(_vtTargetPos);
        transform()->SetLocalEulerAngles({0, 0, 0});
        if (engine::UISprite* sprite = _sprite.Get()) sprite->SetDepth(_iEndDepth);
        m_bState = true;
        interactable = false;
        if (PuzzleGame* game = _oPuzzleGame.Get()) game->CheckIsComplete();
    } else if (!IsValidDrag || !IsValidDrag(p)) {
        transform()->SetLocalPosition(_posBeforeDrag);
    }
}

void DragDropPuzzleTexture::Register() {
    engine::TypeBuilder<DragDropPuzzleTexture>("DragDropPuzzleTexture").Base<engine::UIDragDropItem>();
}
