#pragma once
// The full-screen map: the radar plane's current picture over the paused level, grown in when shown
// and shrunk away on a tap or the back key, after which the level runs again.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class TweenScale;
class UITexture;
}  // namespace engine

class MiniMapUI : public UILogic {
  public:
    // The map's size on screen for a loaded scene, UI units.
    static engine::Vector2 GetMapSize(const std::string& sceneName);

    bool IsPlayingScaleAnim() const { return _bPlayingScaleAnim; }

    void Awake() override;
    void OnEnable() override;
    // Closed mid-shrink (the level's end closes it), the map shrinks again at its next showing.
    void OnDisable() override;
    void Update() override;
    void OnBtnClick(BaseButton* obj) override;
    // Shrinks the map away, then closes and resumes the level; ignored while it shrinks.
    void OnDealBack();

    static void Register();

  private:
    engine::Routine CloseAfterScaleAnim();

    engine::Handle<engine::UITexture> _mapTexture;
    engine::Handle<engine::TweenScale> _oTweenScale;
    bool _bPlayingScaleAnim = false;
};
