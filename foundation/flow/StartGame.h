#pragma once
// Start-up of the menu scene: opens the screen named by GameDataMgr::g_euInitShowUI; at launch that
// is a 1 s fake loading, then the main menu (or the sign-in tab when it is open and the device is
// online).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class LoadingUI;

class StartGame : public engine::Component {
  public:
    static constexpr float FAKE_LOAD_TIME = 1.0f;  // seconds

    float m_fRemainTime = 0;  // seconds of fake loading left
    engine::Handle<LoadingUI> m_oLoadingUI;
    bool m_bFirstEnterGame = false;  // the very first launch

    void DelayActiveFirstUI();
    void HideFakeloading();
    engine::Routine ActiveUpgradeUI();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    void ActiveFirstUIWithDisplay();
    static void PlayMenuMusic();
};
