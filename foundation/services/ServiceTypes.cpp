#include "foundation/services/ServiceTypes.h"

#include "foundation/events/EventMgr.h"
#include "foundation/events/ResMgr.h"
#include "foundation/events/ResourcesManager.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/InitializeAdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/services/UseOfCrashListner.h"

void ServiceTypes::Register() {
    Platform::Register();
    AdsManager::Register();
    InitializeAdsManager::Register();
    UseOfCrashListner::Register();
    EventMgr::Register();
    ResMgr::Register();
    ResourcesManager::Register();
}
