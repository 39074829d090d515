#pragma once
// Plays the picture puzzle on screen the way a player does, from what the screen shows: it looks at
// the picture on each loose piece and at the empty frame's cells, works out from the pictures' edges
// which cell each piece belongs in, taps turned pieces until they stand upright and drags each one
// home with a finger put down where the piece can be seen.
#include <map>
#include <string>
#include <vector>

#include "app/TileArranger.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class UISprite;
class UIWidget;
}  // namespace engine

namespace cellblock {

class PuzzlePlayer {
  public:
    enum class Step { Playing, Done, Stuck };
    // One frame of play; Stuck with the reason in *why.
    Step Frame(std::string* why);
    // What is left, for a failure message.
    std::string Progress() const;

  private:
    struct Piece {
        engine::Handle<engine::UISprite> sprite;
        int cell = -1;
        float lastAngle = -1;  // the tilt seen a frame ago
        int drags = 0;
    };
    // Reads the screen and works out each piece's cell; *shown says whether the puzzle is on screen.
    bool Look(bool* shown, std::string* why);
    bool AtHome(const Piece& p) const;
    // A screen point where the piece shows on top of everything else, if any.
    bool VisiblePoint(engine::UISprite* sprite, engine::Vector2* screen) const;

    std::vector<Piece> pieces_;
    std::vector<engine::Handle<engine::UIWidget>> cells_;  // row by row from the top left
    std::map<std::string, TileImage> sheets_;              // atlas images by path
    int waitFrames_ = 0;
    bool solved_ = false;
};

}  // namespace cellblock
