#pragma once
// Numbers standing for a local box: every change to a box takes a fresh one, never handed out
// again, so a renderer holding the number its world box was made from knows the box is unchanged
// without reading or comparing it.
namespace engine {

inline unsigned long long NextBoundsSerial() {
    static unsigned long long last = 0;
    return ++last;
}

}  // namespace engine
