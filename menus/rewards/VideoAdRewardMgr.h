#pragma once
// The video bonuses: which screen asked for the current rewarded video, today's count of gold-bar
// bonuses (reset at start-up on a new date), the look and pulse of every registered video button,
// and the bonus itself, shown by the video-bonus dialog and granted when it closes.
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "foundation/screens/EuUIType.h"
#include "foundation/stores/StoredValue.h"
#include "menus/rewards/EuUIOfVideoAd.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class VideoAdRewardUI;

class VideoAdRewardMgr {
  public:
    static constexpr StoredInt DAYS_OF_YEAR = {"dayOfYear", 0, 366};
    static constexpr StoredInt STEP_VIDEO_AD_CLICK_TIMES = {"stepVideoAdClickTimes", 0, INT_MAX};
    // The year of the stored day, so the same day a year later is a new day.
    static constexpr StoredInt VIDEO_AD_YEAR = {"videoAdYear", 0, 9999};
    static constexpr int MAX_DIAMOND_REWARD_TIMES = 6;  // gold-bar bonuses a day
    static constexpr int DOLLAR_REWARD = 200;
    static constexpr int DIAMOND_REWARD = 2;

    static inline EuUIOfVideoAd m_euCurClickVideoAdBtnUI = EuUIOfVideoAd::eu_default;
    RESET_WITH_ENGINE(m_euCurClickVideoAdBtnUI);

    // The one manager, made on first use; none in a build without video buttons.
    static VideoAdRewardMgr* GetInstance();
    // Drops the manager; the next GetInstance reads the store again (tests, a new start).
    static void ResetInstance();

    VideoAdRewardMgr();

    int GetStepVideoAdClickTimes() const { return m_iStepVideoAdClickTimes; }
    void SetStepVideoAdClickTimes(int value);
    bool IsShowDiamondRewardBtn() const { return m_iStepVideoAdClickTimes < MAX_DIAMOND_REWARD_TIMES; }

    void ChangeVideoBtnState(engine::GameObject* button, EuUIOfVideoAd kind);
    void RemoveBtn(EuUIOfVideoAd kind);
    void NotifyChangeBtnState();
    void ActiveVideoAdRewardUI();
    void RefreshReciveAdUI(VideoAdRewardUI& dialog);
    EuUIType VideoToUI() const;
    void GainReciveAdEnd();

  private:
    void ApplyBtnState(engine::UISprite* sprite, EuUIOfVideoAd kind) const;
    // Whether the asking screen pays gold bars now (the count is below the day's limit).
    bool PaysDiamonds(EuUIOfVideoAd kind) const;

    static inline std::unique_ptr<VideoAdRewardMgr> _instance;
    RESET_WITH_ENGINE(&ResetInstance);
    int m_iDayOfYear = 0;
    int m_iStepVideoAdClickTimes = 0;
    // Registered buttons in registration order; an entry may hold no live sprite.
    std::vector<std::pair<EuUIOfVideoAd, engine::Handle<engine::UISprite>>> m_dictVideoAdBtn;
};
