#pragma once
// The needle lock: a needle sweeps under a row of pins and a tap makes it strike up; a strike under a
// closed pin opens it, and the lock slides open once every pin is open.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "levels/minigames/BaseSmallGame.h"

namespace engine {
class GameObject;
}

class LockChip;
class Needle;

class UnLockUI : public BaseSmallGame {
  public:
    std::vector<engine::Handle<LockChip>> _arrLockChip;  // left to right
    engine::Handle<Needle> m_oNeedle;
    float _fDetectField = 10;  // half-width of the strike window, UI units
    engine::Handle<engine::GameObject> _objLockLeftPart;
    engine::Handle<engine::GameObject> _objLockRightPart;
    bool m_bShowGuide = false;  // the tutorial waits for the needle to reach the first pin
    float chipMoveTime = 0;     // rise time of the last pin opened, seconds

    // The pin x of pin i for a lock of n pins (pins 46 apart).
    static float PinX(int pinCount, int index);
    // Pins by the story level in play: 5, 6 or 7.
    static int PinCount(int levelId);

    void InitInstance() override;
    void OnBtnClick(BaseButton* obj) override;
    // A strike reached the top at x.
    void UpHitChip(float x);
    // Opens the lock; a timed call.
    void HitChipComplete();
    // From the last pin's strike: the pin still rises before the lock opens.
    bool IsWinOnItsWay() const override { return !m_bWon && (m_bComplete || IsInvoking("HitChipComplete")); }
    void ResetLockChip();
    // The tutorial's watch: every frame until the needle comes to the first pin.
    engine::Routine DetectNeedlePos();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    // What the tutorial's tap does: the strike that opens the first pin.
    void EndGuideStrike();
};
