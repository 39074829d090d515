/*
 * Holds each banner's state in a shared object that the banner owns, while the registry and the
 * load events on their way reach it through weak pointers. LoadAd hands the state to
 * DeliverAdLoad, whose event later sets `loaded` or reports the failure from the worker. That is
 * why the flags are atomic. The registry is guarded by g_mutex and serves ShowingPositions and
 * ResetAll.
 */
#include "engine/services/BannerView.h"

#include <atomic>
#include <mutex>

#include "engine/services/AdLoad.h"
#include "engine/services/AdsSimulation.h"
#include "engine/services/ServiceLog.h"

namespace engine {

struct BannerView::State {
    std::string adUnitId;
    AdPosition position = AdPosition::Top;
    std::atomic<bool> loaded{false};
    std::atomic<bool> visible{true};
    std::atomic<bool> destroyed{false};
    SdkEvent<> onLoaded;
    SdkEvent<std::string> onFailed;

    std::string Name() const { return std::string("banner ") + AdPositionName(position); }
};

namespace {

std::mutex g_mutex;
// Hold g_mutex while using the list. Its weak pointers do not keep a state alive.
std::vector<std::weak_ptr<BannerView::State>>& Registry() {
    static std::vector<std::weak_ptr<BannerView::State>> registry;
    return registry;
}

}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize /*size*/, AdPosition position)
    : state_(std::make_shared<State>()) {
    state_->adUnitId = std::move(adUnitId);
    state_->position = position;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Drops the entries of banners that are gone, so the list does not grow with each banner
        // made. The rest keep their order, which ShowingPositions reports.
        std::erase_if(Registry(), [](const auto& weak) { return weak.expired(); });
        Registry().push_back(state_);
    }
    ServiceLog::Record("ads", state_->Name() + " made");
}

BannerView::~BannerView() {
    // An event that has just locked its weak pointer can outlive the banner for a moment; the flag
    // makes it return early.
    state_->destroyed = true;
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (state_->destroyed) return;
    DeliverAdLoad(state_, state_->Name());
}

void BannerView::Show() {
    if (state_->destroyed) return;
    // Before the load has finished this only records the wish; the banner counts as showing once
    // `loaded` is set as well.
    state_->visible = true;
    ServiceLog::Record("ads", state_->Name() + " show");
}

void BannerView::Hide() {
    if (state_->destroyed) return;
    state_->visible = false;
    ServiceLog::Record("ads", state_->Name() + " hide");
}

void BannerView::Destroy() {
    // exchange gives back the old value, so a repeated call returns here and the log gets one
    // destroy line.
    if (state_->destroyed.exchange(true)) return;
    ServiceLog::Record("ads", state_->Name() + " destroy");
}

AdPosition BannerView::position() const {
    return state_->position;
}
bool BannerView::isLoaded() const {
    return state_->loaded;
}
bool BannerView::isVisible() const {
    return state_->visible && !state_->destroyed;
}
bool BannerView::isShowing() const {
    return state_->loaded && state_->visible && !state_->destroyed;
}
bool BannerView::isDestroyed() const {
    return state_->destroyed;
}
SdkEvent<>& BannerView::OnAdLoaded() {
    return state_->onLoaded;
}
SdkEvent<std::string>& BannerView::OnAdFailedToLoad() {
    return state_->onFailed;
}

std::vector<AdPosition> BannerView::ShowingPositions() {
    std::vector<AdPosition> out;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& weak : Registry())
        if (auto s = weak.lock(); s && s->loaded && s->visible && !s->destroyed) out.push_back(s->position);
    return out;
}

void BannerView::ResetAll() {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Banners still held elsewhere lose their registry entry but keep their state. Marking it
    // destroyed makes their later loads, shows and hides return at once.
    for (const auto& weak : Registry())
        if (auto s = weak.lock()) s->destroyed = true;
    Registry().clear();
}

}  // namespace engine
