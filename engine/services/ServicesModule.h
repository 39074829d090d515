#pragma once
// Installs the device services: the simulated ad networks, the Java bridge with its fakes, the
// per-frame hand-over of worker log lines to the main thread, and the probes "ads_mode" and
// "ads_banners". Run again after every engine reset (the reset drops pending ad events, the ads
// mode, the fakes and their state); calling it twice in one run does nothing more.
namespace engine {

class ServicesModule {
  public:
    static void Install();
};

}  // namespace engine
