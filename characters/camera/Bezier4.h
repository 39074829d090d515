#pragma once
// A cubic curve of plain numbers; the bare-hand sneak path swings the camera by it.
class Bezier4 {
  public:
    Bezier4(float p0, float p1, float p2, float p3) : p0(p0), p1(p1), p2(p2), p3(p3) {}

    // t above 1 holds the end value; below 0 the curve extrapolates.
    float GetValueAtTime(float t) const;

    float p0;
    float p1;
    float p2;
    float p3;
};
