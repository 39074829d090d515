/*
 * Connects the device services to the engine's frame and reset phases. Install registers the
 * calling thread as the main one, defines the Java fakes and adds the hooks and probes. Each
 * frame's input phase runs due ad events and then drains the service log. The reset hook tears
 * everything down and clears g_installed, so the next Install sets it all up again.
 */
#include "engine/services/ServicesModule.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Probes.h"
#include "engine/services/AdsSimulation.h"
#include "engine/services/BannerView.h"
#include "engine/services/EngineAds.h"
#include "engine/services/FakeAndroidPlayer.h"
#include "engine/services/FakeAppInitializer.h"
#include "engine/services/FakeAppPreferences.h"
#include "engine/services/JavaRuntime.h"
#include "engine/services/MobileAds.h"
#include "engine/services/RewardBasedVideoAd.h"
#include "engine/services/ServiceLog.h"

namespace engine {
namespace {
bool g_installed = false;
}

void ServicesModule::Install() {
    if (g_installed) return;
    g_installed = true;
    ServiceLog::SetMainThread();
    FakeAndroidPlayer::Define();
    FakeAppInitializer::Define();
    FakeAppPreferences::Define();

    // Ad events due on the frame clock run first, so their log lines drain in the same frame.
    Engine::AddHook(
        FramePhase::Input, [] { AdsSimulation::RunDue(); }, -2);
    Engine::AddHook(FramePhase::Input, [] { ServiceLog::Drain(); });
    Engine::AddHook(FramePhase::Reset, [] {
        // Workers first, so nothing calls into what is torn down next.
        AdsSimulation::Reset();
        JavaRuntime::Reset();
        RewardBasedVideoAd::Instance().Reset();
        EngineAds::Reset();
        MobileAds::Reset();
        BannerView::ResetAll();
        // Drained before the log is reset, because ServiceLog::Reset throws away pending lines,
        // among them those the workers left before they were stopped.
        ServiceLog::Drain();
        ServiceLog::Reset();
        g_installed = false;
    });

    Probes::Set("ads_mode", [] { return std::string(AdsSimulation::ModeName(AdsSimulation::mode())); });
    Probes::Set("ads_banners", [] {
        std::string out;
        // A comma goes before each name but the first, and no showing banner gives "none" instead
        // of an empty probe value.
        for (AdPosition p : BannerView::ShowingPositions())
            out += (out.empty() ? "" : ",") + std::string(AdPositionName(p));
        return out.empty() ? std::string("none") : out;
    });
}

}  // namespace engine
