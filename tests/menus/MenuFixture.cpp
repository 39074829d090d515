// The menu fixture's reach into the progress store and the screen manager.
#include "menus/MenuFixture.h"

#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"

GameDataMgr* MenuTest::Store() {
    return GameDataMgr::GetInstance();
}

UIMgr* MenuTest::Mgr() {
    return UIMgr::GetInstance();
}
