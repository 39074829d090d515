#pragma once
// The video-bonus dialog: shows the bonus of the screen that asked for the watched video and grants
// it when it closes, handing the top back to that screen.
#include <string>

#include "engine/core/Handle.h"
#include "foundation/screens/MessageBoxUI.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class VideoAdRewardUI : public MessageBoxUI<VideoAdRewardUI> {
  public:
    // The icon at its natural size, "+" and the count, and the screen to hand back to.
    void SetReward(const std::string& iconName, int count, EuUIType backUI);
    void OnBtnClick(BaseButton* obj) override;
    void OnDealBack();

    void Awake() override;
    void OnEnable() override;

    static void Register();

  private:
    engine::Handle<engine::UISprite> _spriteIcon;
    engine::Handle<engine::UILabel> _labCount;
};
