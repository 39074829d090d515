#pragma once
// Wire cutting: five wires, an upper light walking from wire to wire and a lower light jumping at
// random; a wire may be cut only while both its bulbs are lit, and a wrong cut costs a third of the time.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "levels/minigames/BaseSmallGame.h"

namespace engine {
class UISprite;
}

class ThreadItem;

class TrimThreadGame : public BaseSmallGame {
  public:
    static constexpr int THREAD_COUNT = 5;

    bool m_bTrimAllThreads = false;
    std::vector<engine::Handle<ThreadItem>> m_arrItems;  // left to right
    std::vector<int> m_listItemIndex;                    // wires not yet cut, ascending
    float topLightFlickerTime = 1.5f;                    // seconds between two steps of the upper light
    float downLightFlickerTime = 7.1f;                   // seconds between two jumps of the lower light
    engine::Handle<engine::UISprite> _spriteBg;
    int _iErrorConsumeTime = 0;  // seconds a wrong cut takes
    bool m_bShowGuide = false;
    float _fDownLightSuspendTime = 0;  // seconds before the lower light jumps

    void InitInstance() override;
    void OnBtnClick(BaseButton* obj) override;
    // Sets up the tutorial: only the middle wire lit.
    void DetectLightState();
    void EndGuideClick();
    bool IsTrimAllThead() const;
    // Fades the background shell back in; a timed call.
    void ResetBlackBGAlpha();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    ThreadItem* Item(int index) const;
    engine::Routine TopLight();
    engine::Routine DownLight();
    engine::Routine WinAnim();
};
