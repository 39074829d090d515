#pragma once
// The loading panel: a progress bar and a percentage while a scene loads and during the fake loading
// at launch; without its bar (a change between two level scenes) it shows its plain cover only.
#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class LoadingUI : public engine::Component {
  public:
    static constexpr int PROGRESS_BAR_FULL_WIDTH = 312;  // pixels

    // Whether new panels show their title, background, bar and percentage; set by every scene change.
    static inline bool g_bShowLoadingBar = true;
    RESET_WITH_ENGINE(g_bShowLoadingBar);

    // The live panel, or null.
    static LoadingUI* GetInstance() { return _instance.Get(); }
    // A panel covers the screen: the level behind it must not go on without the player.
    static bool IsShown();

    // A progress from 0 to 1, shown from 5 %; nothing without the bar.
    void SetContent(float percent);

    void Awake() override;
    void OnDestroy() override;

    static void Register();

  private:
    static inline engine::Handle<LoadingUI> _instance;
    RESET_WITH_ENGINE(_instance);
    engine::Handle<engine::UILabel> _labProgress;
    engine::Handle<engine::UISprite> _spriteProgressBar;
};
