#pragma once
// Draws the widget tree over the 3D view: sprites from atlas images (or flat colour with the
// sprite name's initials), filled sprites, labels with their colour runs, panel clipping.
#include <memory>

namespace engine {

class TextCache;

class WidgetDrawer {
  public:
    WidgetDrawer();
    ~WidgetDrawer();
    bool Init(TextCache* text);
    void Draw(int width, int height);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
