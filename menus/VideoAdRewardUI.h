#pragma once
// Stands in for the video-bonus screen until its own issue builds it: a screen of its type that the manager
// can open and close, and nothing more.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class VideoAdRewardUI : public UILogic {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_video_ad_ui; }
    static void Register() { engine::TypeBuilder<VideoAdRewardUI>("VideoAdRewardUI").Base<UILogic>(); }
};
