#pragma once
// The scene component that hands the build's ad unit ids and engine ads game id (from the service
// settings) to the ads manager, starts it and hides the banners.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"

class InitializeAdsManager : public engine::Component {
  public:
    std::string myAdmobBannerID1;
    std::string myAdmobBannerID2;
    std::string myAdmobBannerID3;
    std::string myAdmobBannerIDR;
    std::string myAdmobIntersID;
    std::string myAdmobRewardedID;
    static inline std::string myEngineAdsGameID;
    RESET_WITH_ENGINE(myEngineAdsGameID);

    // Reads the ids from the service settings.
    void Awake() override;
    void Start() override;

    static void Register();
};
