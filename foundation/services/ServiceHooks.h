#pragma once
// What the platform facade and the ads manager call in the subsystems above the foundation: the
// player, the heads-up display, the video bonuses and the mini-games. Each subsystem fills its slot
// when it is built in; an empty slot means there is none, and the step does nothing.
#include "foundation/common/Delegates.h"

struct ServiceHooks {
    // `PlayerMgr.SaveData()`, set while a player exists (focus loss).
    static inline ActionDelegate g_actSavePlayerData;
    // `ControlUI.OnDealBack()`, set while the heads-up display exists (focus regained on Android with the
    // heads-up display on top); the display itself checks that the player lives.
    static inline ActionDelegate g_actDealBack;
    // `VideoAdRewardMgr.NotifyChangeBtnState()`, set while the video-bonus manager exists.
    static inline ActionDelegate g_actNotifyChangeBtnState;
    // `VideoAdRewardMgr.Instance.ActiveVideoAdRewardUI()`: grants the video bonus or opens its screen.
    static inline ActionDelegate g_actActiveVideoAdRewardUI;

    // Empties every slot (tests).
    static void Clear() {
        g_actSavePlayerData = nullptr;
        g_actDealBack = nullptr;
        g_actNotifyChangeBtnState = nullptr;
        g_actActiveVideoAdRewardUI = nullptr;
    }
};
