#pragma once
// Which physical key drives which game key; read from "keymap.json" in the data folder.
#include <map>
#include <string>

#include "engine/core/Input.h"

namespace engine {

class KeyMap {
  public:
    // The default map: the arrows drive the stick, W/A/S/D stay keys (the game's display reads them),
    // as do R (weapon), J (attack), E (action), Space (roll), Left Shift (sprint), 1 to 3 (props) and
    // P (pause); Escape is back, F11 full screen.
    KeyMap();
    // Keys are SDL key names ("W", "Up", "Escape"); values are game key names ("w", "escape",
    // or "stick-up", "stick-down", "stick-left", "stick-right"). Bad entries are logged and skipped.
    void LoadFile(const std::string& file);
    // The game key for an SDL key name, KeyCode::None when unmapped; stick directions as -1..1 deltas.
    KeyCode Lookup(const std::string& sdlName) const;
    bool StickDirection(const std::string& sdlName, int& dx, int& dy) const;

  private:
    std::map<std::string, std::string> map_;
};

}  // namespace engine
