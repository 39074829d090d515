#pragma once
// Numbers standing for a local box: every change to a box takes a fresh one, never handed out
// again, so a renderer holding the number its world box was made from knows the box is unchanged
// without reading or comparing it.
namespace engine {

namespace bounds_serial_detail {
inline unsigned long long last = 0;
}

inline unsigned long long NextBoundsSerial() {
    return ++bounds_serial_detail::last;
}

// The newest number handed out. While it stays, no local box anywhere has changed, nor has any
// filter taken another mesh or gone (those take a number too), so a renderer that read its box's
// number at this value need not read it again.
inline unsigned long long LastBoundsSerial() {
    return bounds_serial_detail::last;
}

// A local box's number kept in a copyable object (a mesh): copying one over another changes the
// box a renderer may hold, so it moves LastBoundsSerial() on as well.
class BoundsSerialField {
  public:
    BoundsSerialField() : value_(NextBoundsSerial()) {}
    BoundsSerialField(const BoundsSerialField& other) = default;
    BoundsSerialField& operator=(const BoundsSerialField& other) {
        value_ = other.value_;
        NextBoundsSerial();
        return *this;
    }
    // The box changed: a fresh number.
    void Renew() { value_ = NextBoundsSerial(); }
    unsigned long long value() const { return value_; }

  private:
    unsigned long long value_;
};

}  // namespace engine
