#pragma once
// The load of a banner or an interstitial, shared by both: after the network's delay the ad is
// loaded and says so, or says why not. `State` holds the ad unit id, `loaded`, `destroyed` and the
// `onLoaded` / `onFailed` events.
#include <memory>
#include <string>

#include "engine/services/AdsSimulation.h"
#include "engine/services/ServiceLog.h"

namespace engine {

// `name` is the ad as the service log speaks of it.
template <typename State>
void DeliverAdLoad(const std::shared_ptr<State>& state, const std::string& name) {
    ServiceLog::Record("ads", name + " load");
    std::weak_ptr<State> weak = state;
    bool fill = AdsSimulation::mode() != AdsMode::NoFill && !state->adUnitId.empty();
    std::string reason = state->adUnitId.empty() ? "Invalid ad unit id" : "No fill";
    AdsSimulation::Deliver([weak, fill, reason, name] {
        auto s = weak.lock();
        if (!s || s->destroyed) return;
        if (fill) {
            s->loaded = true;
            ServiceLog::Record("ads", name + " loaded");
            s->onLoaded.Raise();
        } else {
            ServiceLog::Record("ads", name + " failed to load: " + reason);
            s->onFailed.Raise(reason);
        }
    });
}

}  // namespace engine
