#pragma once
// Stands in for the video-bonus manager until the menus issue builds it: the screen whose video button
// asked for the current rewarded video.
#include "menus/EuUIOfVideoAd.h"

class VideoAdRewardMgr {
  public:
    static inline EuUIOfVideoAd m_euCurClickVideoAdBtnUI = EuUIOfVideoAd::eu_default;
};
