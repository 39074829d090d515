#pragma once
// What a front end drives each frame: input for the frame, then whether to go on.
namespace engine {

class FrameSource {
  public:
    virtual ~FrameSource() = default;
    // Called before each frame is stepped; feed input here. Return false to stop.
    virtual bool BeforeFrame() = 0;
    // Called after each frame.
    virtual void AfterFrame() {}
};

}  // namespace engine
