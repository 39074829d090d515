#pragma once
// The choices the player's store carries across scenes for the process (not persisted) and its
// calendar helpers, apart from the store so that a caller that only reads the device class or the
// level mode does not pull in the store and its tables. GameDataMgr derives from it, so
// `GameDataMgr::g_euPhoneConfig` names the same field; the store's .cpp registers their resets.
#include <cstdint>

#include "foundation/common/EuLevelMode.h"
#include "foundation/common/EuPhoneConfiguration.h"
#include "foundation/screens/EuUIType.h"

struct GameDataStatics {
    static inline EuUIType g_euInitShowUI = EuUIType::eu_loading_ui;  // first screen of the menu scene
    static inline int g_iUpgradeShowWeaponId = 0;  // item of the buy-and-upgrade popup opened on return
    static inline EuLevelMode m_euLevelMode = EuLevelMode::eu_survive_level;
    static inline EuPhoneConfiguration g_euPhoneConfig = EuPhoneConfiguration::eu_config_normal;
    static inline int g_iMaxSignDays = 30;  // sign-in days per month

    // Calendar days between two times in seconds (local device time).
    static int IntervalDay(int64_t lastTimeSeconds, int64_t currentTimeSeconds);
    // Both arguments are seconds; the same month number, whatever the year.
    static bool IsSameMonth(int64_t lastTimeMillis, int64_t currentTimeMillis);
};
