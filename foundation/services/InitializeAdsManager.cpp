/*
 * Copies ad ids from the "ads" settings into the ads manager and starts it. Awake fills this
 * component's fields and Start passes them on, relying on the engine running Awake first.
 */
#include "foundation/services/InitializeAdsManager.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/ServiceSettings.h"

void InitializeAdsManager::Awake() {
    myAdmobBannerID1 = ServiceSettings::Get("ads", "myAdmobBannerID1");
    myAdmobBannerID2 = ServiceSettings::Get("ads", "myAdmobBannerID2");
    myAdmobBannerID3 = ServiceSettings::Get("ads", "myAdmobBannerID3");
    myAdmobBannerIDR = ServiceSettings::Get("ads", "myAdmobBannerIDR");
    myAdmobIntersID = ServiceSettings::Get("ads", "myAdmobIntersID");
    myAdmobRewardedID = ServiceSettings::Get("ads", "myAdmobRewardedID");
    myEngineAdsGameID = ServiceSettings::Get("ads", "myEngineAdsGameID");
}

void InitializeAdsManager::Start() {
    AdsManager* ads = AdsManager::GetInstance();
    // The ids must be in place before InitializeAds, which builds the banners and the interstitial
    // from them and ignores later calls.
    ads->AdmobBannerID1 = myAdmobBannerID1;
    ads->AdmobBannerID2 = myAdmobBannerID2;
    ads->AdmobBannerID3 = myAdmobBannerID3;
    ads->RectBannerID = myAdmobBannerIDR;
    ads->AdmobIntersID = myAdmobIntersID;
    ads->myAdmobRewardedID = myAdmobRewardedID;
    AdsManager::EngineAdsGameID = myEngineAdsGameID;
    ads->InitializeAds();
    // Has to follow InitializeAds: before it the banner pointers are null and hiding has no
    // effect.
    ads->HideAllAds();
}

void InitializeAdsManager::Register() {
    engine::TypeBuilder<InitializeAdsManager>("InitializeAdsManager");
}
