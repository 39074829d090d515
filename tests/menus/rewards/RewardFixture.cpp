// The reward fixture's reach into the progress store.
#include "menus/rewards/RewardFixture.h"

#include "foundation/stores/GameDataMgr.h"

GameDataMgr* RewardTest::Data() {
    return GameDataMgr::GetInstance();
}

GameDataMgr* RewardTest::Restart() {
    GameDataMgr::ResetInstance();
    // The video manager is dropped with the store, so its next GetInstance reads the day's count
    // from the preferences again.
    VideoAdRewardMgr::ResetInstance();
    GameDataMgr* data = GameDataMgr::GetInstance();
    data->InitDataNeedServiveTime();
    data->InitDailyBonus();
    return data;
}
