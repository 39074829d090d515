#pragma once
// One piece of the picture puzzle: dragged and dropped, snapped home when dropped near it upright,
// turned by taps in the levels that deal pieces turned.
#include <functional>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIDragDropItem.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class PuzzleGame;

class DragDropPuzzleTexture : public engine::UIDragDropItem {
  public:
    using IsValidDragEventHandle = std::function<bool(engine::Vector3)>;

    static constexpr float SNAP_DISTANCE = 20;    // UI units from home
    static constexpr float QUARTER_TIME = 0.35f;  // seconds of a quarter turn

    engine::Vector3 _posBeforeDrag;
    engine::Vector3 _vtTargetPos;  // home
    // The drop test of every piece, position in the screen's space.
    static inline IsValidDragEventHandle IsValidDrag;
    RESET_WITH_ENGINE(IsValidDrag);
    int _iEndDepth = 0;
    bool m_bState = false;  // placed
    engine::Handle<PuzzleGame> _oPuzzleGame;
    int _euRotateFactor = 1;
    bool _bFirstRotate = true;
    engine::Handle<engine::UISprite> _sprite;
    bool _isRotating = false;

    bool IsDragSuccess() const { return m_bState; }
    void Init(engine::Vector3 oriPos, int depth, int euRotateFactor, PuzzleGame* oPuzzleGame);
    // The z angles differ by less than 0.001 degrees.
    static bool IsEqualEuler(engine::Vector3 srcEuler, engine::Vector3 targetEuler);
    void myPress(engine::GameObject* obj, bool state);
    void myClick(engine::GameObject* obj);

    static void Register();

  protected:
    void OnDragDropStart() override;
    void OnDragDropMove(const engine::Vector3& worldDelta) override;
    void OnDragDropRelease(engine::GameObject* surface) override;

  private:
    // The piece's angle in [0, 360).
    float Angle() const;
    engine::Routine Turn(float from, float to, float duration);
};
