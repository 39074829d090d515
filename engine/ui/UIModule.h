#pragma once
// The 2D widget toolkit module: registers the widget, panel, touch, tween and layout component types,
// the atlas loader, the touch dispatch hook and the scripted pointer driver.
namespace engine {

class UIModule {
  public:
    // Call after every Engine::Reset.
    static void Install();
};

}  // namespace engine
