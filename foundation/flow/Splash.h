#pragma once
// The first scene: asks for privacy consent once per installation (sound muted until then), then
// shows the banners and goes on to the menu scene 3 s later.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/stores/StoredValue.h"

namespace engine {
class GameObject;
}

class Splash : public engine::Component {
  public:
    static constexpr StoredInt PRIVACY_KEY = {"Privacy", 0, 1};
    static constexpr float LEVEL_DELAY = 3.0f;  // seconds before the menu scene

    // The consent panel.
    engine::Handle<engine::GameObject> Privacy;

    void Accept();
    void Readmore();
    // Loads the menu scene (build index 1).
    void Level();

    void Start() override;

    static void Register();

  private:
    static void ShowBanners();
};
