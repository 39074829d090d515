#pragma once
// The picture puzzle: twelve pieces of a picture scattered in two columns beside the empty frame, to be
// dragged home; in higher levels they lie turned and are set upright by taps.
#include <vector>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EnumNames.h"
#include "levels/minigames/BaseSmallGame.h"

namespace engine {
class UISprite;
class UIWidget;
}  // namespace engine

class DragDropPuzzleTexture;

class PuzzleGame : public BaseSmallGame {
  public:
#define EU_ROTATE_FACTOR_LIST(X) \
    X(eu_no_rotate, 1)           \
    X(eu_once_rotate, 2)         \
    X(eu_multiple_rotate, 3)
    CELLBLOCK_NESTED_ENUM(EuRotateFactor, EU_ROTATE_FACTOR_LIST)
#undef EU_ROTATE_FACTOR_LIST

    static constexpr int PART_TEXTURE_DEPTH_IN_CELL = 5;  // depth of a placed piece
    // Depth of the piece pressed last.
    static inline int TOP_DEPTH = 0;
    RESET_WITH_ENGINE(TOP_DEPTH);

    // The pieces; each one's place in the template is its home.
    std::vector<engine::Handle<engine::UISprite>> _listPartTexture4x3;
    std::vector<engine::Handle<engine::UIWidget>> _listPartCell;  // the frame's cells, not read
    float _xLimit = 300;                                          // x of the two piece columns
    float _yLimit = 160;                                          // half-height of the piece columns
    std::vector<engine::Handle<DragDropPuzzleTexture>> _listPuzzleTexture;

    // Pieces upright, set upright by one tap, or turned in quarters, by the story level in play.
    static EuRotateFactor RotateFactorOf(int levelId);

    // Deals the pieces; `yPos` is not read.
    void InitData(const std::vector<engine::Handle<engine::UISprite>>& listPart,
                  const std::vector<float>& yPos, int euRotateFactor);
    // A drop position (in the screen's space) lies in one of the two piece columns.
    bool IsValidDrag(engine::Vector3 pos) const;
    bool IsSuccessful() const;
    void CheckIsComplete();
    bool IsWinOnItsWay() const override {
        return !m_bWon && IsInvoking("ReportWin");
    }
    // The win, 2 s after the last piece; a timed call.
    void ReportWin() {
        ReportSuccess();
    }

    void InitInstance() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();
};
