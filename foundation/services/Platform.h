#pragma once
// The game's one door to the device: clock and network, toasts, store and web links, saving at focus
// loss and quit, the hand-off of a finished rewarded video, and the analytics, full-screen ad,
// notification and device-fact hooks, which do nothing or answer fixed values. Lives on the kept
// scene object "Platform", whose audio source also plays the background music.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"

using OnFullSCreenExitClosedListener = ActionDelegate;

class Platform : public engine::Component {
  public:
    // True in the process that marked the first start of the game.
    static inline bool IsFirstStartupGame = false;
    RESET_WITH_ENGINE(IsFirstStartupGame);
    // Whether a rewarded video may be offered.
    static inline bool g_bAdIsReady = false;
    RESET_WITH_ENGINE(g_bAdIsReady);

    // The kept instance; else one found in the loaded scenes; else a new kept object "Platform" with an
    // audio source.
    static Platform* GetInstance();

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool isFocus) override;
    // Also the exit dialog's last step before it quits.
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // ---- device and system ----
    // Local device time, whole seconds since 1 January of year 1; there is no server.
    static int64_t GetServerTime(bool isBackServerTime);
    // Real time since start-up, whole seconds.
    static int64_t GetRunTime();
    static bool IsNetworkAccess();
    static bool CheckNetworkAccess();
    static void ShowMoreGames();
    static void Rating();
    static void ToastShort(const std::string& toastString);
    static void ToastLong(const std::string& toastString);

    // ---- rewarded-video hand-off ----
    void VideoReceiveSuccess();
    void RefreshVideoBtnState();
    // "complete": the video bonus is granted or its screen opened; then videos are marked ready.
    void VideoClosed(const std::string& res);
    static void PlayAd() {}
    bool IsAdReadyToDisplay() const { return true; }
    bool IsShowVideoBtn() const { return true; }

    // ---- full-screen ad hooks ----
    // Returns the id to unregister with.
    int RegisterFullScreenExitClosedListener(OnFullSCreenExitClosedListener action);
    void UnRegisterFullScreenExitClosedListener(int listenerId);
    void HideFullScreenSmallFromAndroid();
    bool IsFullScreenSmallReady() const { return false; }
    bool IsFullScreenSmallShowing() const { return false; }
    void ShowFullScreenExitSmall() {}
    void ShowFullScreenSmall() {}
    void HideFullScreenSmall() {}
    void ShowFeatureView() {}
    void HideFeatureView() {}

    // ---- fixed answers and empty hooks ----
    static std::string GetPhoneModel() { return ""; }
    static int GetPhoneMemory() { return 400; }
    static int GetAPILevel() { return 28; }
    static int GetSDKVersion() { return 12; }
    static int GetTimeLeft() { return 5; }
    static void Init() {}
    static void HideFakeLoading() {}
    static void SetNotification() {}
    static void CancelNotification() {}
    static void ShareImage(const std::string& /*imagePath*/, const std::string& /*text*/, int /*extraData*/) {
    }

    // ---- analytics hooks, empty ----
    static void FlurryLogEvent(const std::string& /*eventName*/) {}
    static void FlurryLogEventMap(const std::string& /*title*/, const std::string& /*name*/,
                                  const std::string& /*value*/) {}
    static void FlurryGuide(const std::string& /*step*/) {}
    static void FlurryOpenDollarUI() {}
    static void FlurryOpenGemUI() {}
    static void FlurryPopDollarNoEnough() {}
    static void FlurryPopGemNoEnough() {}
    static void FlurryTotalEnterTimesStoryLevel(int /*levelId*/) {}
    static void FlurryFirstEnterTimesStoryLevel(int /*levelId*/) {}
    static void FlurryTotalSuccessTimesStoryLevel(int /*levelId*/) {}
    static void FlurryFirstSuccessTimesStoryLevel(int /*levelId*/) {}
    static void FlurryTotalFailTimesStoryLevel(int /*levelId*/) {}
    static void FlurryFirstFailTimesStoryLevel(int /*levelId*/) {}
    static void FlurryFirstAchievementClaim() {}
    static void FlurryAchievementClaim(int /*achievementId*/) {}
    static void FlurryBuyItem(int /*itemId*/) {}
    static void FlurryUpgradeEquip(int /*equipId*/, int /*starCount*/) {}
    static void FlurryFirstUpgradeEquip() {}
    static void FlurryDollarSlotted(int /*slotId*/) {}
    static void FlurryDollarPaySlot() {}
    static void FlurryDollarFreeSlot() {}
    static void FlurryFirstSlot() {}
    static void FlurryGemSlotted(int /*slotId*/) {}
    static void FlurryGemPaySlot() {}
    static void FlurryMiniGameSuccessTimes(int /*smallGameId*/) {}
    static void FlurryMiniGameFailedTimes(int /*smallGameId*/) {}
    static void FlurryFirstSkillUpgrade() {}
    static void FlurrySkillUpgrade(int /*skillId*/, int /*level*/) {}
    static void FlurryFirstEnterSurviveMode() {}
    static void FlurryTotalEnterSurviveMode() {}
    static void FlurryFreeSlotTimesSurviveMode(int /*times*/) {}

    static void Register();

  private:
    static void Toast(const std::string& toastString, int duration);

    static inline engine::Handle<Platform> _instance;
    RESET_WITH_ENGINE(_instance);
    std::map<int, OnFullSCreenExitClosedListener> onFullSCreenExitClosed;
    int m_iNextListenerId = 1;
};
