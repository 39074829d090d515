#pragma once
// Installs the animation module: the Animation component type, the clip loader and the
// after-update sampling hook. Run again after every engine reset.
namespace engine {

class AnimModule {
  public:
    static void Install();
};

}  // namespace engine
