/*
 * Deals a 3 by 3 board of turned tiles and ends the game once the touching digits agree. Awake
 * picks a puzzle row and builds the tiles; Start schedules the first colouring and opens the
 * tutorial if it is still to be done. A tap goes through OnBtnClick to the tile, whose callback
 * reaches CheckIsComplete, which recolours the sides and starts WinAnim on a solved board. The
 * same tap closes one tutorial step and opens the next.
 */
#include "levels/minigames/RotateDataGame.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "foundation/tables/DiceGameDataTable.h"
#include "hud/TutorialUI.h"
#include "levels/minigames/DataItem.h"

using QDX_DATA_TABLE::DiceGameDataTable;

namespace {

constexpr int kTiles = RotateDataGame::m_iSignleRow * RotateDataGame::m_iSignleRow;

// The first row of difficulty 1, or null.
const DiceGameDataTable::DataPerLevel* FirstPuzzle(const DiceGameDataTable& table) {
    for (int i = 0; i < table.GetCount(); ++i)
        if (table.Item(i)->m_iDifficulty == 1) return table.Item(i);
    return nullptr;
}

bool HasNineTiles(const DiceGameDataTable::DataPerLevel* row) {
    return row && static_cast<int>(row->m_arrDataPerDice.size()) >= kTiles;
}

// The tiles the tutorial deals turned, each set right again by one guided tap.
bool IsGuideTile(int row, int column) {
    return (row == 0 && column == 1) || (row == 1 && column == 1) || (row == 1 && column == 2);
}

void Paint(engine::UILabel* lab, bool match) {
    if (lab) lab->SetColor(match ? engine::Color::green() : engine::Color::red());
}

}  // namespace

void RotateDataGame::InitInstance() {
    _instance = this;
}

// Null off the board as well as for a tile that was not built, so IsComplete can ask for the
// neighbours of an edge tile without checking first.
DataItem* RotateDataGame::Tile(int row, int column) const {
    if (row < 0 || row >= m_iSignleRow || column < 0 || column >= m_iSignleRow) return nullptr;
    return _arrItem[row][column].Get();
}

void RotateDataGame::Awake() {
    InitFrame(EuUIType::eu_rotatedata_game_ui, "LabelRemainTime");
    InitSkipBtn();
    DiceGameDataTable table;
    bool tutorial = !GuideProgressMgr::GetInstance()->IsFinishedRotateDataUnlockGuide();
    const DiceGameDataTable::DataPerLevel* row = table.GetLevelData(!tutorial);
    if (tutorial) m_iTutorialStep = 0;
    // A stated count other than nine is logged but decides nothing; the test below goes by the
    // values the row holds.
    if (row && row->m_iDiceCount != kTiles) engine::Log::Error(std::to_string(row->m_iDiceCount));
    if (!HasNineTiles(row)) {
        // A board needs nine tiles: the first puzzle stands in for a short or missing row.
        engine::Log::Error("DICE GAME : TOO FEW TILES, THE FIRST PUZZLE IS DEALT");
        row = FirstPuzzle(table);
    }
    std::vector<int> values(kTiles, 0);
    if (row)
        for (int k = 0; k < kTiles && k < static_cast<int>(row->m_arrDataPerDice.size()); ++k)
            values[k] = row->m_arrDataPerDice[k];

    for (int i = 0; i < m_iSignleRow; ++i) {
        for (int j = 0; j < m_iSignleRow; ++j) {
            engine::GameObject* go = engine::UITools::AddChild(gameObject(), "UI/DataItem");
            DataItem* item = go ? go->GetComponent<DataItem>() : nullptr;
            _arrItem[i][j] = item;
            if (!item) continue;
            go->SetName(std::to_string(i) + "_" + std::to_string(j));
            go->transform()->SetLocalPosition({100.0f * j - 100, 100.0f - 100 * i, 0});
            // The sign carries the place: row 1, column 2 gets the base plus 5, and OnBtnClick
            // recovers it as 5 / 3 = 1 and 5 % 3 = 2.
            InitBtnObject(go, UISign::ROTATE_GAME_DATAITEM + m_iSignleRow * i + j, false);
            // A normal deal draws 0, 90, 180 or 270 degrees, e.g. 7 % 4 * 90 = 270. Guided tiles
            // start at 270, one quarter short of the full circle.
            int turn = tutorial ? (IsGuideTile(i, j) ? 270 : 0) : engine::Random::Range(0, 1000) % 4 * 90;
            item->InitData(values[m_iSignleRow * i + j], turn, nullptr);
        }
    }
}

void RotateDataGame::Start() {
    StartFrame(false);
    // Goes by the name given in Register, which leads to PaintSides: this call colours the board
    // but cannot win.
    Invoke("IsComplete", 1);
    if (!GuideProgressMgr::GetInstance()->IsFinishedRotateDataUnlockGuide()) ActiveGuide();
}

void RotateDataGame::Update() {
    UpdateWarningEffect();
}

void RotateDataGame::OnBtnClick(BaseButton* obj) {
    if (m_bComplete) return;
    int sign = obj->m_iSign;
    if (DealFrameClick(sign)) return;
    int index = sign - UISign::ROTATE_GAME_DATAITEM;
    if (index < 0 || index >= kTiles) return;
    PlayAudio(EuAudioType::eu_password_keyboard_btn);
    if (DataItem* item = Tile(index / m_iSignleRow, index % m_iSignleRow)) {
        engine::Handle<RotateDataGame> self(this);
        item->RotateData([self] {
            if (RotateDataGame* game = self.Get()) game->CheckIsComplete();
        });
    }
    EndGuideClick();
}

// A missing neighbour counts as a match, so border sides turn green; the 0 passed as its digit is
// never compared. A missing tile itself is a mismatch.
bool RotateDataGame::IsMatch(DataItem* curItem, DataItem* topItem, DataItem* leftItem, DataItem* downItem,
                             DataItem* rightItem) {
    if (!curItem) return false;
    bool match = true;
    auto side = [&match](engine::UILabel* lab, DataItem* neighbour, int digit, int facing) {
        bool same = !neighbour || digit == facing;
        Paint(lab, same);
        match = match && same;
    };
    side(curItem->TopLabel(), topItem, curItem->TopData(), topItem ? topItem->DownData() : 0);
    side(curItem->LeftLabel(), leftItem, curItem->LeftData(), leftItem ? leftItem->RightData() : 0);
    side(curItem->DownLabel(), downItem, curItem->DownData(), downItem ? downItem->TopData() : 0);
    side(curItem->RightLabel(), rightItem, curItem->RightData(), rightItem ? rightItem->LeftData() : 0);
    return match;
}

// Goes on after a mismatch because the walk also does the painting. Each touching pair is compared
// from both tiles, so both labels get their colour: 12 inner pairs give 24 sides, and with the 12
// border sides that makes 36.
bool RotateDataGame::IsComplete() {
    bool solved = true;
    for (int i = 0; i < m_iSignleRow; ++i)
        for (int j = 0; j < m_iSignleRow; ++j)
            if (!IsMatch(Tile(i, j), Tile(i - 1, j), Tile(i, j - 1), Tile(i + 1, j), Tile(i, j + 1)))
                solved = false;
    return solved;
}

void RotateDataGame::CheckIsComplete() {
    // IsComplete comes first so that the colours follow the turn in either case; the flag then
    // keeps WinAnim from starting twice and makes OnBtnClick ignore further taps.
    if (!IsComplete() || m_bComplete) return;
    m_bComplete = true;
    StartCoroutine(WinAnim());
}

engine::Routine RotateDataGame::WinAnim() {
    PlayAudio(EuAudioType::eu_game_pass);
    float alpha = 1;
    bool down = true;
    // Drops by one at each return to full brightness and the loop runs through 0, so the digits
    // blink three times. At 3 alpha per second a blink takes about two thirds of a second, the
    // whole about two seconds.
    int count = 2;
    while (count >= 0) {
        float dt = engine::Time::deltaTime();
        if (down) {
            alpha -= 3 * dt;
            if (alpha < 0.001f) {
                alpha = 0;
                down = false;
            }
        } else {
            alpha += 3 * dt;
            if (alpha >= 1) {
                alpha = 1;
                down = true;
                --count;
            }
        }
        for (int i = 0; i < m_iSignleRow; ++i)
            for (int j = 0; j < m_iSignleRow; ++j)
                if (DataItem* item = Tile(i, j)) item->SetLabelAlpha(alpha);
        co_await engine::NextFrame();
    }
    Success();
}

void RotateDataGame::ActiveGuide() {
    if (m_bShowGuide) return;
    m_bShowGuide = true;
    m_bActiveTutorial = true;
    struct Step {
        int row, column;
        engine::Vector3 hint;
    };
    // The same tiles as in IsGuideTile, in the order they are tapped; a change to one list needs
    // the same change in the other.
    static constexpr Step kSteps[3] = {{0, 1, {0, -50, 0}}, {1, 1, {0, -124, 0}}, {1, 2, {176, -124, 0}}};
    if (m_iTutorialStep < 0 || m_iTutorialStep > 2) return;
    const Step& step = kSteps[m_iTutorialStep];
    TutorialUI* overlay = OpenTutorial();
    DataItem* tile = Tile(step.row, step.column);
    if (!overlay || !tile) return;
    overlay->GuideTriggerClick(tile->transform()->localPosition(), {tile->gameObject()});
    overlay->ActiveHint("Rotate the squares to make the neighboring numbers the same.", step.hint);
}

void RotateDataGame::EndGuideClick() {
    if (!m_bShowGuide) return;
    // Must be cleared before ActiveGuide is called below, which returns at once while it is set.
    // The step runs 0, 1, 2; the third tap makes it 3 and saves the tutorial as done.
    m_bShowGuide = false;
    m_bActiveTutorial = false;
    EndTutorial();
    ++m_iTutorialStep;
    if (m_iTutorialStep > 2)
        GuideProgressMgr::GetInstance()->SaveFinishedRotateDataUnlockGuide();
    else
        ActiveGuide();
}

void RotateDataGame::Register() {
    engine::TypeBuilder<RotateDataGame>("RotateDataGame")
        .Base<BaseSmallGame>()
        .Method("IsComplete", &RotateDataGame::PaintSides);
}
