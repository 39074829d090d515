#pragma once
// The in-level pause menu: music and sound volumes, resume, restart and quit. Opening it pauses the
// level; resume closes it and lets the level run on; restart and quit leave the scene at once.
#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class UILabel;
class UISlider;
class UISprite;
}  // namespace engine

class PauseUI : public UILogic {
  public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnBtnClick(BaseButton* obj) override;

    static void Register();

  private:
    void OnMusicValueChange();
    void OnSoundValueChange();
    void Restart();
    void Quit();

    engine::Handle<engine::UISlider> _oMusicSlider;
    engine::Handle<engine::UISlider> _oSoundSlider;
    engine::Handle<engine::UISprite> _spriteQuit;
    engine::Handle<engine::UILabel> _labQuit;
    engine::Handle<engine::UISprite> _spriteRestart;
    engine::Handle<engine::UILabel> _labRestart;
    engine::Handle<BaseButton> m_oQuitBtn;
    engine::Handle<BaseButton> m_oRestartBtn;
};
