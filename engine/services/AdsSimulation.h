#pragma once
// The behaviour of the simulated ad networks for a run (--ads fill|nofill|skip|fail) and the SDK's
// worker thread, on which every ad event is delivered after a short delay.
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// fill: every ad loads and every video is watched to the end. nofill: nothing loads.
// skip: videos load but are closed before the end. fail: videos fail (the SDK's load fails, the
// engine service's show fails); banners and interstitials still load.
enum class AdsMode { Fill, NoFill, Skip, Fail };

// Which clock the delays run on: the wall clock (the window), or the frame clock (headless runs, so a
// run gives the same events on the same frames on any machine).
enum class AdsClock { Wall, Frame };

class AdsSimulation {
  public:
    static void SetMode(AdsMode mode);
    static AdsMode mode();
    // "fill", "nofill", "skip" or "fail"; none for anything else.
    static std::optional<AdsMode> ParseMode(std::string_view text);
    static const char* ModeName(AdsMode mode);

    // Time between a call and its event, and between the events of one video.
    static void SetDelay(std::chrono::milliseconds delay);
    static std::chrono::milliseconds delay();
    // On the frame clock an event falls due by real time since start-up and runs on the worker at
    // the start of the first frame past it, the main thread waiting for it. Set before any delivery.
    static void SetClock(AdsClock clock);
    static AdsClock clock();
    // Runs `event` on the SDK worker after `steps` delays.
    static void Deliver(std::function<void()> event, int steps = 1);
    // The frame clock's events now due, run in the order they fell due (the frame hook calls it).
    static void RunDue();
    // Blocks until every pending event has been delivered (tests; never from an event).
    static void WaitIdle();
    static bool OnWorker();

    // One full-screen ad at a time across both networks: false while another one shows.
    static bool BeginFullScreen();
    static void EndFullScreen();
    static bool fullScreenShowing();

    // Drops pending events and restores fill mode, the default delay and the wall clock (engine reset).
    static void Reset();

    static constexpr std::chrono::milliseconds kDefaultDelay{30};
};

}  // namespace engine
