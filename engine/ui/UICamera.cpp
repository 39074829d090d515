/*
 * Converts between screen pixels and UI world units around a camera, and forwards touch queries to
 * UIEventSystem. The static conversions go through current(), which prefers the camera whose event
 * is being dispatched and falls back to the first enabled one; with no camera they act as if one
 * sat unrotated at the world origin. Enabled cameras list themselves in live_, and dispatching_ is
 * shared with UIEventSystem.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"

namespace engine {
namespace {

float DefaultUnitsPerPixel() {
    if (UIRoot* root = UIRoot::first()) return root->pixelSizeAdjustment();
    // Without a root the screen is always 480 units high: at 960 pixels a pixel is 0.5 units, at
    // 240 it is 2.
    return 480.0f / static_cast<float>(Screen::height());
}

}  // namespace

float UICamera::unitsPerPixel() const {
    // A root above that is inactive or disabled is skipped, leaving the choice to
    // DefaultUnitsPerPixel.
    if (auto* root = GetComponentInParent<UIRoot>(); root && root->isActiveAndEnabled())
        return root->pixelSizeAdjustment();
    return DefaultUnitsPerPixel();
}

Vector3 UICamera::ScreenToWorldPoint(const Vector2& screen) const {
    float k = unitsPerPixel();
    // Pixels are measured from the screen centre: on a 1280 pixel wide screen at 0.5 units per
    // pixel, x = 740 is 100 pixels right of centre and gives an offset of 50.
    Vector3 offset((screen.x - Screen::width() * 0.5f) * k, (screen.y - Screen::height() * 0.5f) * k, 0);
    return transform()->TransformPoint(offset);
}

Vector2 UICamera::WorldToScreenPoint(const Vector3& world) const {
    float k = unitsPerPixel();
    Vector3 local = transform()->InverseTransformPoint(world);
    return {local.x / k + Screen::width() * 0.5f, local.y / k + Screen::height() * 0.5f};
}

Vector3 UICamera::ScreenToViewportPoint(const Vector2& screen) {
    return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()),
            0};
}

UICamera* UICamera::main() {
    // live_ is in order of enabling, so a camera that is disabled and enabled again moves to the
    // back.
    return live_.empty() ? nullptr : live_.front();
}

UICamera* UICamera::current() {
    return dispatching_ ? dispatching_ : main();
}

Vector3 UICamera::ScreenToWorld(const Vector2& screen) {
    if (UICamera* c = current()) return c->ScreenToWorldPoint(screen);
    float k = DefaultUnitsPerPixel();
    return {(screen.x - Screen::width() * 0.5f) * k, (screen.y - Screen::height() * 0.5f) * k, 0};
}

Vector2 UICamera::WorldToScreen(const Vector3& world) {
    if (UICamera* c = current()) return c->WorldToScreenPoint(world);
    float k = DefaultUnitsPerPixel();
    return {world.x / k + Screen::width() * 0.5f, world.y / k + Screen::height() * 0.5f};
}

float UICamera::UnitsPerPixel() {
    if (UICamera* c = current()) return c->unitsPerPixel();
    return DefaultUnitsPerPixel();
}

Vector2 UICamera::ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 UICamera::ScreenSizeInUnits() {
    return ScreenSize() * UnitsPerPixel();
}

const UITouch* UICamera::currentTouch() {
    return UIEventSystem::currentTouch();
}
GameObject* UICamera::hoveredObject() {
    return UIEventSystem::hoveredObject();
}
GameObject* UICamera::selectedObject() {
    return UIEventSystem::selectedObject();
}
int UICamera::touchCount() {
    return UIEventSystem::touchCount();
}
bool UICamera::isDragging() {
    return UIEventSystem::isDragging();
}

std::vector<GameObject*> UICamera::RaycastAll(const Vector2& screen, int layerMask) {
    return UIEventSystem::HitAll(screen, layerMask);
}

GameObject* UICamera::Raycast(const Vector2& screen, int layerMask) {
    auto hits = RaycastAll(screen, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

void UICamera::OnEnable() {
    live_.push_back(this);
}

void UICamera::OnDisable() {
    auto it = std::find(live_.begin(), live_.end(), this);
    if (it != live_.end()) live_.erase(it);
    // Keeps current() from handing out a camera that was disabled by a handler during its own
    // event.
    if (dispatching_ == this) dispatching_ = nullptr;
}

void UICamera::Register() {
    TypeBuilder<UICamera>("UICamera").Attr("eventReceiverMask", &UICamera::eventReceiverMask);
}

}  // namespace engine
