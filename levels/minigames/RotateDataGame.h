#pragma once
// Rotating tiles: a 3 x 3 board of tiles with a digit on each side; a tap turns a tile a quarter, and
// the board is solved when every pair of touching sides shows the same digit.
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "levels/minigames/BaseSmallGame.h"

class DataItem;

class RotateDataGame : public BaseSmallGame {
  public:
    static constexpr int m_iSignleRow = 3;  // tiles per row and per column

    std::array<std::array<engine::Handle<DataItem>, m_iSignleRow>, m_iSignleRow> _arrItem;  // [row][column]
    int m_iTutorialStep = 0;
    bool m_bShowGuide = false;

    void InitInstance() override;
    void OnBtnClick(BaseButton* obj) override;
    // After every turn: wins when the board is solved.
    void CheckIsComplete();
    // Colours every side green or red and tells whether the board is solved.
    bool IsComplete();
    // One tile against its neighbours (null where there is none).
    bool IsMatch(DataItem* curItem, DataItem* topItem, DataItem* leftItem, DataItem* downItem,
                 DataItem* rightItem);
    void ActiveGuide();
    void EndGuideClick();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    DataItem* Tile(int row, int column) const;
    // The first colouring of the sides; a timed call, its answer unused.
    void PaintSides() { IsComplete(); }
    engine::Routine WinAnim();
};
