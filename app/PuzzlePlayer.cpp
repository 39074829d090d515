/*
 * Plays the picture puzzle through simulated taps and drags, one step a frame. Frame first has
 * Look find the pieces and cells, cut each piece's picture from its atlas and let TileArranger
 * work out which piece belongs in which cell; that happens once, and later frames use the stored
 * answer. From then on each call deals with one loose piece: wait until it is at rest, tap it
 * while it is tilted, then drag it to its cell. After each input it waits some frames so the game
 * can respond.
 */
#include "app/PuzzlePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/PngReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIScriptDriver.h"
#include "engine/ui/UISprite.h"
#include "levels/minigames/BaseSmallGame.h"
#include "levels/minigames/PuzzleGame.h"

namespace cellblock {
namespace {

constexpr float kUpright = 0.001f;  // degrees; the game takes no less
constexpr float kHome = 0.5f;       // UI units from the cell's centre
constexpr int kMostDrags = 4;       // a piece that will not stay home after this many is stuck

// In degrees from 0 up to 360. fmod keeps the sign, so -90 comes out as -90 and is lifted to 270.
float Angle(const engine::Transform* t) {
    float a = std::fmod(t->localEulerAngles().z, 360.0f);
    return a < 0 ? a + 360 : a;
}

// Degrees from upright by the shorter way round: 350 gives 10, and 90 and 270 both give 90.
float Tilt(const engine::Transform* t) {
    float a = Angle(t);
    return std::fmin(a, 360 - a);
}

// u and v run from 0 to 1 across the widget, and the pivot lands on the origin: with a pivot
// offset of 0.5 and a width of 100, u = 0 gives x = -50.
engine::Vector3 LocalPoint(const engine::UIWidget* w, float u, float v) {
    engine::Vector2 off = w->pivotOffset(), size = w->localSize();
    return {(u - off.x) * size.x, (v - off.y) * size.y, 0};
}

engine::Vector3 Centre(const engine::UIWidget* w) {
    return w->transform()->TransformPoint(LocalPoint(w, 0.5f, 0.5f));
}

}  // namespace

bool PuzzlePlayer::VisiblePoint(engine::UISprite* sprite, engine::Vector2* screen) const {
    // Spots over the piece from its middle outwards; the first where a finger would land on it.
    constexpr int kSpots = 9;
    std::vector<std::pair<float, engine::Vector2>> spots;
    for (int i = 0; i < kSpots; ++i)
        for (int j = 0; j < kSpots; ++j) {
            // Spots lie at the middles of a 9 by 9 grid, so i = 4 gives exactly 0.5 and the
            // piece's centre is tried first.
            float u = (i + 0.5f) / kSpots, v = (j + 0.5f) / kSpots;
            engine::Vector3 world = sprite->transform()->TransformPoint(LocalPoint(sprite, u, v));
            spots.push_back(
                {(u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f), engine::UICamera::WorldToScreen(world)});
        }
    std::stable_sort(spots.begin(), spots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A spot counts only if this piece is the topmost thing hit there, so a piece partly under
    // another is taken by its open part.
    for (const auto& [d, at] : spots)
        if (engine::UIEventSystem::HitTop(at) == sprite->gameObject()) {
            *screen = at;
            return true;
        }
    return false;
}

// A piece without a cell, or whose sprite or cell is gone, is not home. Being in place is not
// enough: it must be upright as well.
bool PuzzlePlayer::AtHome(const Piece& p) const {
    engine::UISprite* sprite = p.sprite.Get();
    engine::UIWidget* cell = p.cell >= 0 ? cells_[p.cell].Get() : nullptr;
    return sprite && cell && (Centre(sprite) - Centre(cell)).magnitude() < kHome &&
           Tilt(sprite->transform()) <= kUpright;
}

bool PuzzlePlayer::Look(bool* shown, std::string* why) {
    // *shown is set before any return, as Frame uses it to tell a puzzle that has yet to appear,
    // which it waits for, from one it cannot solve.
    auto* game = dynamic_cast<PuzzleGame*>(BaseSmallGame::GetInstance());
    *shown = game && game->gameObject()->activeInHierarchy();
    if (!*shown) {
        *why = "no picture puzzle on screen";
        return false;
    }
    // The loose pieces are what the finger can drag; the frame's cells are where they go.
    pieces_.clear();
    for (engine::UIDragDropItem* item : game->gameObject()->GetComponentsInChildren<engine::UIDragDropItem>())
        if (auto* sprite = item->GetComponent<engine::UISprite>()) pieces_.push_back({sprite});
    std::vector<engine::UIWidget*> cells;
    for (const auto& handle : game->_listPartCell)
        if (engine::UIWidget* cell = handle.Get()) cells.push_back(cell);
    // One piece to a cell is needed for the arrangement, and past this test cells[0] is sure to
    // exist.
    if (pieces_.empty() || cells.size() != pieces_.size()) {
        *why = std::to_string(pieces_.size()) + " pieces for " + std::to_string(cells.size()) + " cells";
        return false;
    }
    // The cells as they lie on screen: rows from the top, each from the left.
    std::sort(cells.begin(), cells.end(), [](engine::UIWidget* a, engine::UIWidget* b) {
        engine::Vector3 pa = Centre(a), pb = Centre(b);
        // Cells within half a cell's height of each other count as one row, so small differences
        // in y do not break the order from left to right.
        if (std::fabs(pa.y - pb.y) > a->height() * 0.5f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    int cols = 1;
    // Counts the cells level with the first: 12 cells in rows of 4 stop at cols = 4 and give 3
    // rows.
    while (cols < static_cast<int>(cells.size()) &&
           std::fabs(Centre(cells[cols]).y - Centre(cells[0]).y) <= cells[0]->height() * 0.5f)
        ++cols;
    int rows = static_cast<int>(cells.size()) / cols;
    cells_.assign(cells.begin(), cells.end());

    std::vector<TileImage> tiles;
    for (const Piece& p : pieces_) {
        engine::UISprite* sprite = p.sprite.Get();
        const engine::UISpriteData* data = sprite->GetAtlasSprite();
        if (!data || !sprite->atlas()) {
            *why = "piece " + sprite->gameObject()->name() + " shows no picture";
            return false;
        }
        const std::string& image = sprite->atlas()->image();
        // Pieces that share an atlas image share one decoded copy, read from disk the first time
        // it is needed.
        auto sheet = sheets_.find(image);
        if (sheet == sheets_.end()) {
            TileImage whole;
            std::filesystem::path file = engine::Resources::Find(image, {".png"});
            if (file.empty() || !engine::ReadPng(file.string(), &whole.width, &whole.height, &whole.rgba)) {
                *why = "cannot see the picture " + image;
                return false;
            }
            sheet = sheets_.emplace(image, std::move(whole)).first;
        }
        const TileImage& whole = sheet->second;
        if (data->x < 0 || data->y < 0 || data->x + data->width > whole.width ||
            data->y + data->height > whole.height) {
            *why = "piece " + sprite->gameObject()->name() + " lies outside its picture";
            return false;
        }
        TileImage tile{data->width, data->height, {}};
        for (int y = 0; y < data->height; ++y) {
            // Four bytes a pixel: for a tile at x 10, y 2 in a sheet 100 wide, its second row
            // starts at byte (3 * 100 + 10) * 4 = 1240.
            auto row = whole.rgba.begin() + (static_cast<size_t>(data->y + y) * whole.width + data->x) * 4;
            tile.rgba.insert(tile.rgba.end(), row, row + static_cast<size_t>(data->width) * 4);
        }
        tiles.push_back(std::move(tile));
    }
    std::vector<int> grid = TileArranger::Arrange(tiles, cols, rows);
    if (grid.empty()) {
        *why =
            "the pieces do not make a " + std::to_string(cols) + " by " + std::to_string(rows) + " picture";
        return false;
    }
    // The grid is indexed by cell and holds piece numbers; this turns it round, so grid[0] = 2
    // sends piece 2 to the top left cell.
    for (int cell = 0; cell < static_cast<int>(grid.size()); ++cell) pieces_[grid[cell]].cell = cell;
    return true;
}

PuzzlePlayer::Step PuzzlePlayer::Frame(std::string* why) {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return Step::Playing;
    }
    if (!solved_) {
        bool shown = false;
        // No puzzle on screen means trying again next frame; `why` is filled then too, though the
        // step is Playing.
        if (!Look(&shown, why)) return shown ? Step::Stuck : Step::Playing;
        solved_ = true;
    }
    // The piece drawn on top first, so it can always be taken.
    std::vector<Piece*> loose;
    for (Piece& p : pieces_) {
        if (!p.sprite.Get()) {
            *why = "a piece went from the screen";
            return Step::Stuck;
        }
        // Asked afresh on each call, so a piece that leaves its cell again becomes loose again.
        if (!AtHome(p)) loose.push_back(&p);
    }
    if (loose.empty()) return Step::Done;
    std::stable_sort(loose.begin(), loose.end(),
                     [](Piece* a, Piece* b) { return a->sprite->depth() > b->sprite->depth(); });
    for (Piece* p : loose) {
        engine::UISprite* sprite = p->sprite.Get();
        engine::Vector2 at;
        // A piece wholly covered is passed over; moving the ones above may free it.
        if (!VisiblePoint(sprite, &at)) continue;
        float angle = Angle(sprite->transform());
        // Compared with the angle seen at this piece's last look, so a turn after a tap has to end
        // before the next input.
        bool still = std::fabs(angle - p->lastAngle) < 1e-4f;
        p->lastAngle = angle;
        if (!still) return Step::Playing;  // turning: watch it come to rest
        if (Tilt(sprite->transform()) > kUpright) {
            engine::UIScriptDriver::TapAt(at);
            waitFrames_ = 3;
            return Step::Playing;
        }
        // Only drags count, not taps: four are made, and a fifth attempt reports the piece as
        // stuck.
        if (++p->drags > kMostDrags) {
            *why = "piece " + sprite->gameObject()->name() + " does not stay in its cell";
            return Step::Stuck;
        }
        engine::UIWidget* cell = cells_[p->cell].Get();
        if (!cell) {
            *why = "a cell went from the screen";
            return Step::Stuck;
        }
        // Measured from centre to centre and not from the touched spot, which may lie off the
        // piece's middle.
        engine::Vector2 move =
            engine::UICamera::WorldToScreen(Centre(cell)) - engine::UICamera::WorldToScreen(Centre(sprite));
        engine::UIScriptDriver::DragAt(at, move);
        // Waits out the drag's own frames and one more, so no new input starts while the finger is
        // still down.
        waitFrames_ = engine::UIScriptDriver::FramesFor(engine::PointerAction::Drag) + 1;
        return Step::Playing;
    }
    *why = "no loose piece shows";
    return Step::Stuck;
}

std::string PuzzlePlayer::Progress() const {
    int home = 0;
    // A bool adds as 0 or 1. Before the first look there are no pieces, and the text reads "0 of 0
    // pieces home".
    for (const Piece& p : pieces_) home += AtHome(p);
    return std::to_string(home) + " of " + std::to_string(pieces_.size()) + " pieces home";
}

}  // namespace cellblock
