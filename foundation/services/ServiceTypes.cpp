/*
 * Chains the Register calls of the service, audio and event components into one entry point; a
 * type added to this group needs its own line here to be registered with the rest.
 */
#include "foundation/services/ServiceTypes.h"

#include "foundation/audio/BaseAudio.h"
#include "foundation/audio/TaskSceneAudio.h"
#include "foundation/audio/UIAudio.h"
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
    BaseAudio::Register();
    UIAudio::Register();
    TaskSceneAudio::Register();
    EventMgr::Register();
    ResMgr::Register();
    ResourcesManager::Register();
}
